// SPDX-License-Identifier: MIT
#include "FormReader.h"
#include "StandardClasses.h"
#include "TCheckBox.h"
#include "TForm.h"
#include "TestMain.h"

#include <QTest>

using namespace SetupCtrls;

namespace {

// A form whose description binds the check box's click.
class TBoxForm : public TForm
{
    Q_OBJECT

public:
    // The box's state at each call of the handler, in order; its length is the number of calls.
    QList<bool> clicked;

public slots:
    void FailCheckClick(QObject *Sender)
    {
        clicked << qobject_cast<TCheckBox *>(Sender)->Checked();
    }
};

} // namespace

// Takes a check box from its description through mouse, keyboard and code, and tells by the
// handler's record which of these changes count as a click.
class tst_CheckBox : public QObject
{
    Q_OBJECT

private slots:
    // The description names its controls by class, so the classes are registered before a test
    // reads one.
    void initTestCase() { StandardClasses::registerAll(); }

    void shouldReadCheckBoxAndReportUserChanges()
    {
        TBoxForm form;
        FormReader::read(&form, "object BoxForm: TBoxForm\n"
                                "  object FailCheck: TCheckBox\n"
                                "    Width = 240\n"
                                "    Height = 20\n"
                                "    Caption = '&Simulate a failed card'\n"
                                "    Checked = True\n"
                                "    OnClick = FailCheckClick\n"
                                "  end\n"
                                "end\n");
        auto *box = form.findChild<TCheckBox *>(u"FailCheck"_qs);
        QVERIFY(box);
        QCOMPARE(box->Caption(), u"&Simulate a failed card"_qs);
        QVERIFY(box->Checked());
        // Checked = True in the description sets the state without counting as a click.
        QVERIFY(form.clicked.isEmpty());

        form.show();
        // Focus and key presses need an active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(box, Qt::LeftButton);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        // The handler sees the box as the click left it; a change from code calls nothing.
        QCOMPARE(form.clicked, (QList<bool>{false, true}));
        // The box was left checked, so this is a real change, and the count of 2 shows that it
        // stayed silent.
        box->setChecked(false);
        QCOMPARE(form.clicked.size(), 2);
    }
};

OFFSCREEN_TEST_MAIN(tst_CheckBox)
#include "tst_checkbox.moc"
