// SPDX-License-Identifier: MIT
#include "ClassRegistry.h"
#include "PublishedProperties.h"
#include "SetupCtrls.h"
#include "TForm.h"
#include "TestMain.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace SetupCtrls;

// The guide's reference lists, under a heading per class, every property a form description can
// set, with its default as a new component holds it.
class tst_ComponentReference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldDocumentEveryPublishedProperty_data();
    void shouldDocumentEveryPublishedProperty();
    void shouldDocumentNoPropertyThatDoesNotExist();

private:
    // Class -> property -> default cell, from the guide's tables.
    QHash<QString, QHash<QString, QString>> m_guide;
};

// Reads the guide line by line into m_guide, which both tests then use. The classes are registered
// here as well, since the tests make components by class name.
void tst_ComponentReference::initTestCase()
{
    SetupCtrls::registerClasses();
    QFile file(QStringLiteral(GUIDE_PATH));
    QVERIFY2(file.open(QIODevice::ReadOnly), GUIDE_PATH);
    static const QRegularExpression heading(QStringLiteral(R"(^#+ `(T\w+)`)"));
    // Takes the first and third cells and passes over the second: "| `Left` | number | `0` |"
    // gives Left and `0`. The backticks of the third cell are kept, as the comparison expects
    // them.
    static const QRegularExpression row(QStringLiteral(R"(^\| `(\w+)` \|[^|]*\| ([^|]*) \|)"));
    QString current;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // The order of the branches matters: a class heading starts a table, while another heading
        // ends the current class, so that rows below it are not counted for the class before.
        if (const auto match = heading.match(line); match.hasMatch())
            current = match.captured(1);
        else if (line.startsWith(QLatin1Char('#')))
            current.clear();
        else if (const auto match = row.match(line); match.hasMatch() && !current.isEmpty())
            m_guide[current].insert(match.captured(1), match.captured(2).trimmed());
    }
    // With an empty map the test that walks the guide would loop over nothing and pass.
    QVERIFY(!m_guide.isEmpty());
}

// One row per registered class, sorted so that the order of the results does not hang on the
// registry's. TForm is added by hand and made with new in the tests.
void tst_ComponentReference::shouldDocumentEveryPublishedProperty_data()
{
    QTest::addColumn<QByteArray>("className");
    QList<QByteArray> names = ClassRegistry::classNames();
    std::sort(names.begin(), names.end());
    for (const QByteArray &name : std::as_const(names))
        QTest::newRow(name.constData()) << name;
    // The root of every form description.
    QTest::newRow("TForm") << QByteArray("TForm");
}

void tst_ComponentReference::shouldDocumentEveryPublishedProperty()
{
    QFETCH(QByteArray, className);
    // The component is fresh and nothing is set on it, so the values read from it below are its
    // defaults.
    const std::unique_ptr<QObject> component(
        className == "TForm" ? new TForm : ClassRegistry::create(className));
    QVERIFY(component);
    const QHash<QString, QString> documented = m_guide.value(QString::fromLatin1(className));
    const QList<QMetaProperty> properties = PublishedProperties::of(component->metaObject());
    // A class that publishes nothing needs no table.
    QVERIFY2(properties.isEmpty() || !documented.isEmpty(), "no table for the class in the guide");
    // Faults are gathered and reported together, so one run names what is wrong with the whole
    // class.
    QStringList faults;
    for (const QMetaProperty &property : properties) {
        const QString name = QString::fromLatin1(property.name());
        const QString value = PublishedProperties::valueText(component.get(), property);
        // Brings the value into the form of the guide's cell: 0 becomes `0` in backticks, and an
        // empty text becomes (none).
        const QString expected = value.isEmpty() ? QStringLiteral("(none)")
                                                 : QLatin1Char('`') + value + QLatin1Char('`');
        if (!documented.contains(name))
            faults.append(name + QStringLiteral(" is missing"));
        else if (documented.value(name) != expected)
            faults.append(QStringLiteral("%1 has the default %2, not %3")
                              .arg(name, expected, documented.value(name)));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// The other direction: starts from the guide and finds names left behind by a class or property
// since renamed or removed.
void tst_ComponentReference::shouldDocumentNoPropertyThatDoesNotExist()
{
    for (auto it = m_guide.cbegin(); it != m_guide.cend(); ++it) {
        const QByteArray className = it.key().toLatin1();
        const std::unique_ptr<QObject> component(
            className == "TForm" ? new TForm : ClassRegistry::create(className));
        QVERIFY2(component, qPrintable(it.key() + QStringLiteral(" is not a registered class")));
        // indexOfProperty gives -1 for an unknown name. It looks through inherited properties too.
        for (const QString &name : it.value().keys())
            QVERIFY2(component->metaObject()->indexOfProperty(name.toLatin1()) >= 0,
                     qPrintable(it.key() + QLatin1Char('.') + name));
    }
}

OFFSCREEN_TEST_MAIN(tst_ComponentReference)

#include "tst_componentreference.moc"
