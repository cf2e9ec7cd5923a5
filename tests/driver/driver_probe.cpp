// SPDX-License-Identifier: MIT
// Binds the card driver library as a card's program does and calls the entry point named by its
// argument, if any: the program whose standard error and end tst_driverreport reads. Its status
// is 0 when the library was bound, else 1.
#include "VORDRV.h"

#include <QCoreApplication>

using namespace SetupCtrls;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    VORDRV::BindDriverLibrary();
    if (!VORDRV::DriverBound)
        return 1;
    const QByteArray call = argc > 1 ? argv[1] : "";
    if (call == "GetNumCards")
        VORDRV::GetNumCards();
    else if (call == "QueryCardInfo")
        VORDRV::QueryCardInfo(0, nullptr, nullptr, nullptr);
    else if (call == "RelInPort")
        VORDRV::RelInPort(0, 0);
    else if (call == "OutPortB")
        VORDRV::OutPortB(0x300, 1);
    return 0;
}
