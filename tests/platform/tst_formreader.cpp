// SPDX-License-Identifier: MIT
#include "ClassRegistry.h"
#include "ComponentHost.h"
#include "ComponentState.h"
#include "Events.h"
#include "FormChecker.h"
#include "FormError.h"
#include "FormReader.h"
#include "FormRegistry.h"
#include "FormSchemaWriter.h"
#include "FormTextParser.h"
#include "StandardClasses.h"
#include "TestMain.h"

#include <QAction>
#include <QPoint>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <stdexcept>

using namespace SetupCtrls;

namespace Shapes {
// A namespace has no meta-object of its own. Q_NAMESPACE gives it one, which Q_ENUM_NS needs so
// that the key stSquare can be looked up by name.
Q_NAMESPACE
enum TShape { stCircle, stSquare };
Q_ENUM_NS(TShape)
} // namespace Shapes

namespace {

// Fixture objects alive right now, so a failed read is seen to leave none behind wherever a host
// put them.
int g_alive = 0;
// Counts by construction and destruction alone. A copy would not raise the count but would still
// lower it, so this belongs only in classes that cannot be copied, as the QObject classes below
// are.
struct Alive
{
    Alive() { ++g_alive; }
    ~Alive() { --g_alive; }
};

// Setter calls in order, each marked when the object was not flagged as loading.
QStringList g_log;
// Writes entries such as "A.Count". The name is taken at the moment of the call, so an object must
// already have its name when its first recorded setter runs. A setter called outside loading
// changes the entry's text, so one comparison of the list checks both the order and the flag.
void record(const QObject *object, const char *property)
{
    g_log.append(
        object->objectName() + u'.' + QLatin1String(property) +
        (ComponentState::isLoading(object) ? QString() : QStringLiteral(" (not loading)")));
}

} // namespace

// The object behind the dotted paths, such as Sub.Strings. A TThing creates it together with
// itself, so a description never names this class in an object line.
class TSub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList Strings READ Strings WRITE setStrings)
    Q_PROPERTY(QByteArray Data READ Data WRITE setData)

public:
    using QObject::QObject;
    QStringList Strings() const { return m_strings; }
    void setStrings(const QStringList &strings) { m_strings = strings; }
    QByteArray Data() const { return m_data; }
    // Accepts only data whose first byte is 0A and throws before storing anything else. The
    // exception is a plain std::runtime_error, so the test can see the reader turn a foreign
    // exception into a FormError that carries a line.
    void setData(const QByteArray &data)
    {
        if (!data.startsWith('\x0A'))
            throw std::runtime_error("unknown graphic format");
        m_data = data;
    }

private:
    Alive m_alive;
    QStringList m_strings;
    QByteArray m_data;
};

// Has one property for each kind of value that the tests assign. Spot is there to be refused,
// since the reader has no conversion for a QPoint. Count and Title go through setters that record
// their calls, while most others are plain members.
class TThing : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count WRITE setCount)
    Q_PROPERTY(bool Active MEMBER m_active)
    Q_PROPERTY(double Ratio MEMBER m_ratio)
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(QStringList Items MEMBER m_items)
    Q_PROPERTY(QByteArray Blob MEMBER m_blob)
    Q_PROPERTY(TKind Kind MEMBER m_kind)
    Q_PROPERTY(TOptions Options READ Options WRITE setOptions)
    Q_PROPERTY(Shapes::TShape Shape MEMBER m_shape)
    Q_PROPERTY(QPoint Spot MEMBER m_spot)
    Q_PROPERTY(TThing *Next MEMBER m_next)
    Q_PROPERTY(QObject *Any MEMBER m_any)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE setOnClick)
    Q_PROPERTY(TKeyPressEvent OnKeyPress READ OnKeyPress WRITE setOnKeyPress)
    Q_PROPERTY(TSub *Sub READ Sub)

public:
    // The values count up from 0, so kThird reads back as 2.
    enum TKind { kFirst, kSecond, kThird };
    Q_ENUM(TKind)
    enum TOption { oA = 1, oB = 2, oC = 4 };
    // The options are separate bits, so a set is their sum: [oA, oC] gives 1 + 4 = 5.
    Q_DECLARE_FLAGS(TOptions, TOption)
    Q_FLAG(TOptions)

    int Count() const { return m_count; }
    // Records before it stores, and records each call, so a property that was set twice would show
    // up twice in the log.
    void setCount(int count)
    {
        record(this, "Count");
        m_count = count;
    }
    QString Title() const { return m_title; }
    void setTitle(const QString &title)
    {
        record(this, "Title");
        m_title = title;
    }
    TOptions Options() const { return m_options; }
    void setOptions(TOptions options) { m_options = options; }
    TNotifyEvent OnClick() const { return m_onClick; }
    void setOnClick(TNotifyEvent handler) { m_onClick = std::move(handler); }
    TKeyPressEvent OnKeyPress() const { return m_onKeyPress; }
    void setOnKeyPress(TKeyPressEvent handler) { m_onKeyPress = std::move(handler); }
    // The property has no WRITE part. Assigning to Sub itself is therefore refused as read-only,
    // while a path such as Sub.Strings still reaches through the getter to the object behind it.
    TSub *Sub() const { return m_sub; }

    TThing *next() const { return m_next; }
    QObject *any() const { return m_any; }

private:
    // Together with the counter inside m_sub, each TThing adds two to g_alive.
    Alive m_alive;
    int m_count = 0;
    bool m_active = false;
    double m_ratio = 0;
    // Not empty at the start, so that the row assigning '' passes only if the empty string was
    // really written.
    QString m_title = QStringLiteral("untouched");
    QStringList m_items;
    QByteArray m_blob;
    TKind m_kind = kFirst;
    // Starts as 2 rather than 0, so that reading [] has to clear a bit to give the expected 0.
    TOptions m_options = oB;
    Shapes::TShape m_shape = Shapes::stCircle;
    QPoint m_spot;
    // Like m_any, this points to an object that it does not own. Two things may therefore refer to
    // each other, and ownership stays with the parent chain.
    TThing *m_next = nullptr;
    QObject *m_any = nullptr;
    TNotifyEvent m_onClick;
    TKeyPressEvent m_onKeyPress;
    // Created with this object as its parent, which deletes it. That is possible in an initialiser
    // because the QObject base is complete before the members are set up.
    TSub *m_sub = new TSub(this);
};

// A control without geometry properties of its own, so the reader's generic ones apply.
class TPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)

public:
    // A plain QWidget takes no focus by default. StrongFocus includes Qt::TabFocus, without which
    // the tab order test would skip the panels.
    TPanel() { setFocusPolicy(Qt::StrongFocus); }

private:
    Alive m_alive;
    QString m_caption;
};

// Puts controls into an inner client widget, as a form puts them below its menu bar.
class THost : public QWidget, public ComponentHost
{
    Q_OBJECT

public:
    // Decides the parent of each child it is given, and notes the child first so that a test can
    // check both that the call was made and in which order.
    void insertComponent(QObject *child) override
    {
        inserted.append(child);
        // QWidget::setParent hides the function of the same name in QObject and is not virtual, so
        // a widget has to be cast before it can be moved into another widget. Anything else
        // becomes a child of the host itself, since only widgets belong in the client.
        if (child->isWidgetType())
            static_cast<QWidget *>(child)->setParent(client);
        else
            child->setParent(this);
    }

    // A child of the host and therefore deleted with it, along with the controls that were put
    // inside.
    QWidget *client = new QWidget(this);
    // The pointers turn null when their objects are destroyed, so the list never holds a dangling
    // one and owns nothing.
    QList<QPointer<QObject>> inserted;

private:
    Alive m_alive;
};

// The root is made by the test and handed to the reader, which fills it but does not create it. It
// has no Alive member, so g_alive can be expected to be 0 after a failed read while the form
// itself still exists.
class TFixtureForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Count READ Count WRITE setCount)
    Q_PROPERTY(TThing *Main MEMBER m_main)
    Q_PROPERTY(TNotifyEvent OnActivate READ OnActivate WRITE setOnActivate)

public:
    int Count() const { return m_count; }
    void setCount(int count)
    {
        record(this, "Count");
        m_count = count;
    }
    TNotifyEvent OnActivate() const { return m_onActivate; }
    void setOnActivate(TNotifyEvent handler) { m_onActivate = std::move(handler); }
    TThing *main() const { return m_main; }

    // Only compared with other pointers, never followed, so it may outlast the object it names.
    QObject *lastSender = nullptr;

public slots:
    // Has the parameters of a TNotifyEvent, so it can serve OnClick as well as OnActivate.
    void Clicked(QObject *Sender) { lastSender = Sender; }
    // Key is a reference, so the change has to travel back through the bound handler to the
    // caller: 'a' goes in and 'A' comes out. For OnClick the same slot has the wrong parameters.
    void KeyPressed(QObject *Sender, QChar &Key)
    {
        lastSender = Sender;
        Key = Key.toUpper();
    }
    // Two slots share this name. A description gives only a name, so the binding is refused as
    // ambiguous, even though this first overload alone would fit OnClick.
    void Twice(QObject *) {}
    void Twice(QObject *, int) {}

private:
    int m_count = 0;
    TThing *m_main = nullptr;
    TNotifyEvent m_onActivate;
};

namespace {

// A form whose Thing holds body (starting on BodyLine), after a host with a control, an action
// and a panel, so every failure has created objects of each placement to clean up.
constexpr int BodyLine = 11;
QByteArray formAround(const QByteArray &body)
{
    return "object Form: TFixtureForm\n"
           "  object Host: THost\n"
           "    object Hosted: TPanel\n"
           "    end\n"
           "  end\n"
           "  object Open: TAction\n"
           "  end\n"
           "  object Panel: TPanel\n"
           "  end\n"
           "  object Thing: TThing\n" +
           body +
           "\n"
           "  end\n"
           "end\n";
}

// Follows a dotted path through the meta-object system. For "Sub.Strings" the loop fetches the
// object in Sub and the last line reads Strings from it; for "Count" the loop does not run at all.
// Each property before the last must hold an object, because the result is used without a check.
QVariant readPath(QObject *object, const QByteArray &path)
{
    const QList<QByteArray> segments = path.split('.');
    for (qsizetype i = 0; i + 1 < segments.size(); ++i)
        object = object->property(segments.at(i)).value<QObject *>();
    return object->property(segments.last());
}

} // namespace

// The table of faults serves two tests: one reads each text at run time, the other passes it to
// the build-time checker. A new row must therefore hold for both, or be named in the run-time-only
// list of the second.
class tst_FormReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldSetEachKindOfValue_data();
    void shouldSetEachKindOfValue();
    void shouldApplyPropertiesInFileOrderAndClearLoadingFlag();
    void shouldPlaceObjectsAndSetControlProperties();
    void shouldChainTabStopsByTabOrder();
    void shouldResolveReferencesOnceEveryObjectExists();
    void shouldBindEventHandlersToSlotsOfRoot();
    void shouldTakeIdentifiersOfTheListRegisteredLastForAKind();
    void shouldRefuseFaultNamingItsLine_data();
    void shouldRefuseFaultNamingItsLine();
    // Qt Test finds the rows of a test by its name with "_data" added, so the shared table needs
    // this forwarding function.
    void shouldFindAtBuildTimeWhatTheReaderRefuses_data() { shouldRefuseFaultNamingItsLine_data(); }
    void shouldFindAtBuildTimeWhatTheReaderRefuses();
    void shouldFindNothingAtBuildTimeInASoundForm();
    void shouldLeaveHandlersToRunTimeWhereTheRootsMethodsAreUnknown();
    void shouldRefuseDamagedCompiledForm();
    void shouldUseBinaryDataWhereItLies();
};

void tst_FormReader::initTestCase()
{
    // The colours, character sets and event types that the fixture's properties are written with.
    StandardClasses::registerAll();
    // The string is the class name used in descriptions. TFixtureForm is not registered, since the
    // tests construct the root themselves, and neither is TSub, which comes with its TThing.
    ClassRegistry::registerClass<TThing>("TThing");
    ClassRegistry::registerClass<TPanel>("TPanel");
    ClassRegistry::registerClass<THost>("THost");
    // The name in a description need not be that of the C++ class, so this Qt class can be created
    // as TAction.
    ClassRegistry::registerClass<QAction>("TAction");
}

// Qt Test calls this before each test function and each data row. The log is global, so without
// clearing it the order test would also see the setters called by earlier tests.
void tst_FormReader::init()
{
    g_log.clear();
}

void tst_FormReader::shouldSetEachKindOfValue_data()
{
    // The assignment is the text placed in Thing's body, and the path is what readPath follows
    // from Thing to fetch the result.
    QTest::addColumn<QByteArray>("assignment");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("negative") << QByteArray("Count = -11") << QByteArray("Count") << QVariant(-11);
    QTest::newRow("hex") << QByteArray("Count = $1F") << QByteArray("Count") << QVariant(31);
    // A hexadecimal number may use all 32 bits, and the top bit becomes the sign: $80000005 gives
    // -2147483643. The decimal 2147483648 is refused in the table of faults.
    QTest::newRow("hex bit pattern")
        << QByteArray("Count = $80000005") << QByteArray("Count") << QVariant(int(0x80000005));
    // An identifier is accepted for an int property when it is registered, here among the standard
    // colours.
    QTest::newRow("colour") << QByteArray("Count = clWhite") << QByteArray("Count")
                            << QVariant(0xFFFFFF);
    QTest::newRow("charset") << QByteArray("Count = DEFAULT_CHARSET") << QByteArray("Count")
                             << QVariant(1);
    QTest::newRow("bool") << QByteArray("Active = True") << QByteArray("Active") << QVariant(true);
    QTest::newRow("float") << QByteArray("Ratio = 1.5") << QByteArray("Ratio") << QVariant(1.5);
    QTest::newRow("exponent") << QByteArray("Ratio = -2.5E2") << QByteArray("Ratio")
                              << QVariant(-250.0);
    QTest::newRow("integer as double")
        << QByteArray("Ratio = 3") << QByteArray("Ratio") << QVariant(3.0);
    QTest::newRow("doubled quote")
        << QByteArray("Title = 'it''s'") << QByteArray("Title") << QVariant(QStringLiteral("it's"));
    // A null QString and an empty one compare as equal, so the expected value need not tell them
    // apart.
    QTest::newRow("empty string") << QByteArray("Title = ''") << QByteArray("Title")
                                  << QVariant(QString());
    // Quoted parts and character codes follow each other without a plus sign and make one string.
    // A code is decimal, or hexadecimal after a dollar sign.
    QTest::newRow("character codes")
        << QByteArray("Title = 'a'#13#10'b'#$263A") << QByteArray("Title")
        << QVariant(QStringLiteral("a\r\nb\u263A"));
    // 128512 is 1F600 in hexadecimal and does not fit one UTF-16 unit, so it becomes a surrogate
    // pair and the whole string has three units.
    QTest::newRow("code beyond 16 bits") << QByteArray("Title = #128512'!'") << QByteArray("Title")
                                         << QVariant(QStringLiteral("\U0001F600!"));
    // Half of a surrogate pair is no valid character, yet it has to come through unchanged. A
    // conversion by way of UTF-8 would lose it, and the row holds for the compiled form too.
    QTest::newRow("lone surrogate")
        << QByteArray("Title = #$D800") << QByteArray("Title") << QVariant(QString(QChar(0xD800)));
    QTest::newRow("joined across lines")
        << QByteArray("Title = 'Enter the base h' +\n        'it Enter'") << QByteArray("Title")
        << QVariant(QStringLiteral("Enter the base hit Enter"));
    QTest::newRow("utf-8") << QStringLiteral("Title = 'Grüße'").toUtf8() << QByteArray("Title")
                           << QVariant(QStringLiteral("Grüße"));
    // Items are separated by white space alone, while a plus sign continues the item before it.
    // The three quoted parts therefore make two items, "a" and "bc" with a tab.
    QTest::newRow("string list") << QByteArray("Items = (\n      'a'\n      'b' +\n        'c'#9)")
                                 << QByteArray("Items") << QVariant(QStringList{"a", "bc\t"});
    QTest::newRow("empty list") << QByteArray("Items = ()") << QByteArray("Items")
                                << QVariant(QStringList());
    QTest::newRow("binary over lines")
        << QByteArray("Blob = {\n      0A ff\n      10}") << QByteArray("Blob")
        << QVariant(QByteArray("\x0A\xFF\x10", 3));
    QTest::newRow("binary without spaces") << QByteArray("Blob = {0aFF10}") << QByteArray("Blob")
                                           << QVariant(QByteArray("\x0A\xFF\x10", 3));
    // Digits are paired without regard to the space between them: 0A, then F and F across the line
    // break, then 1 and 0.
    QTest::newRow("binary byte split by spaces and a line break")
        << QByteArray("Blob = { 0A F\n F 1 0 }") << QByteArray("Blob")
        << QVariant(QByteArray("\x0A\xFF\x10", 3));
    QTest::newRow("enum") << QByteArray("Kind = kThird") << QByteArray("Kind") << QVariant(2);
    QTest::newRow("namespace enum")
        << QByteArray("Shape = stSquare") << QByteArray("Shape") << QVariant(1);
    QTest::newRow("set") << QByteArray("Options = [oA, oC]") << QByteArray("Options")
                         << QVariant(5);
    QTest::newRow("empty set") << QByteArray("Options = []") << QByteArray("Options")
                               << QVariant(0);
    QTest::newRow("sub-object list") << QByteArray("Sub.Strings = (\n      'x')")
                                     << QByteArray("Sub.Strings") << QVariant(QStringList{"x"});
    // The data begins with 0A, as the setter of TSub demands.
    QTest::newRow("sub-object data") << QByteArray("Sub.Data = { 0A 01 }") << QByteArray("Sub.Data")
                                     << QVariant(QByteArray("\x0A\x01", 2));
}

void tst_FormReader::shouldSetEachKindOfValue()
{
    QFETCH(QByteArray, assignment);
    QFETCH(QByteArray, path);
    QFETCH(QVariant, expected);

    const QByteArray text = formAround("    " + assignment);
    // The text and its compiled form go through the same read function and must give the same
    // result. Each gets a fresh form, so a value left by the first pass cannot hide a failure of
    // the second.
    for (const QByteArray &description : {text, FormReader::compile(text)}) {
        TFixtureForm form;
        FormReader::read(&form, description);
        auto *thing = form.findChild<TThing *>(QStringLiteral("Thing"));
        QVERIFY(thing);
        const QVariant actual = readPath(thing, path);
        // Enumerations and flag sets come back in their own types.
        if (expected.typeId() == QMetaType::Int)
            QCOMPARE(actual.toInt(), expected.toInt());
        else
            QCOMPARE(actual, expected);
    }
}

void tst_FormReader::shouldApplyPropertiesInFileOrderAndClearLoadingFlag()
{
    TFixtureForm form;
    FormReader::read(&form, "object Form: TFixtureForm\n"
                            "  Count = 1\n"
                            "  object A: TThing\n"
                            "    Title = 'a'\n"
                            "    Count = 2\n"
                            "    object B: TThing\n"
                            "      Count = 3\n"
                            "    end\n"
                            "  end\n"
                            "  object C: TThing\n"
                            "    Count = 4\n"
                            "  end\n"
                            "end\n");

    // An object's own properties come before those of its children, and a child is finished before
    // the next sibling starts. A.Title precedes A.Count as in the text, although TThing declares
    // Count first. No entry ends in "(not loading)", so the flag was set during each of these
    // calls.
    QCOMPARE(g_log, QStringList({"Form.Count", "A.Title", "A.Count", "B.Count", "C.Count"}));
    QCOMPARE(form.objectName(), QStringLiteral("Form"));
    auto *b = form.findChild<TThing *>(QStringLiteral("B"));
    QVERIFY(b);
    QCOMPARE(b->parent()->objectName(), QStringLiteral("A"));
    // The flag has to be gone from the root and from each thing, nested ones included, once the
    // read returns.
    QVERIFY(!ComponentState::isLoading(&form));
    for (const QObject *thing : form.findChildren<TThing *>())
        QVERIFY2(!ComponentState::isLoading(thing), qPrintable(thing->objectName()));
}

void tst_FormReader::shouldPlaceObjectsAndSetControlProperties()
{
    TFixtureForm form;
    FormReader::read(&form, "object Form: TFixtureForm\n"
                            "  Visible = True\n"
                            "  object Panel: TPanel\n"
                            "    Left = 10\n"
                            "    Top = 20\n"
                            "    Width = 100\n"
                            "    Height = 50\n"
                            "    Enabled = False\n"
                            "    object Hidden: TPanel\n"
                            "      Visible = False\n"
                            "    end\n"
                            "    object Shown: TPanel\n"
                            "      Visible = True\n"
                            "    end\n"
                            "  end\n"
                            "  object Host: THost\n"
                            "    object Hosted: TPanel\n"
                            "    end\n"
                            "    object HostedThing: TThing\n"
                            "    end\n"
                            "  end\n"
                            "  object Open: TAction\n"
                            "    text = 'Open'\n"
                            "  end\n"
                            "  object Thing: TThing\n"
                            "  end\n"
                            "end\n");

    QVERIFY2(form.isHidden(), "a description must not show its window");

    auto *panel = form.findChild<TPanel *>(QStringLiteral("Panel"));
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), &form);
    QVERIFY(!panel->isWindow());
    // Left, Top, Width and Height are four separate assignments, and each must keep what the ones
    // before it set.
    QCOMPARE(panel->geometry(), QRect(10, 20, 100, 50));
    QVERIFY(!panel->isEnabled());
    auto *hidden = form.findChild<TPanel *>(QStringLiteral("Hidden"));
    auto *shown = form.findChild<TPanel *>(QStringLiteral("Shown"));
    QVERIFY(hidden && shown);
    QCOMPARE(hidden->parentWidget(), panel);
    // The form is never shown, so isVisible() would be false for both panels. isHidden() tells the
    // one that was explicitly hidden from the one that will appear with its parent.
    QVERIFY(hidden->isHidden());
    QVERIFY(!shown->isHidden());

    auto *host = form.findChild<THost *>(QStringLiteral("Host"));
    QVERIFY(host);
    // The host is given the control and the plain object alike, in the order of the text, and both
    // already have their names.
    QCOMPARE(host->inserted.size(), 2);
    QCOMPARE(host->inserted.at(0)->objectName(), QStringLiteral("Hosted"));
    QCOMPARE(host->inserted.at(1)->objectName(), QStringLiteral("HostedThing"));
    // The parent chosen by the host has to stay: the panel lies in the inner widget, not in the
    // host directly.
    QCOMPARE(static_cast<QWidget *>(host->inserted.at(0).data())->parentWidget(), host->client);

    auto *open = form.findChild<QAction *>(QStringLiteral("Open"));
    QVERIFY(open);
    QCOMPARE(open->parent(), &form);
    // Being a child of the form is not enough for an action. It must also be in the form's list of
    // actions, through which a widget offers its actions and their shortcuts.
    QVERIFY(form.actions().contains(open));
    QCOMPARE(open->text(), QStringLiteral("Open"));

    auto *thing = form.findChild<TThing *>(QStringLiteral("Thing"));
    QVERIFY(thing);
    QCOMPARE(thing->parent(), &form);
}

// The panels are created in the order B, D, A, C with tab orders 1, 3, 0, 2, so neither the order
// of creation nor its reverse gives the expected chain.
void tst_FormReader::shouldChainTabStopsByTabOrder()
{
    TFixtureForm form;
    FormReader::read(&form, "object Form: TFixtureForm\n"
                            "  object B: TPanel\n"
                            "    TabOrder = 1\n"
                            "  end\n"
                            "  object D: TPanel\n"
                            "    TabOrder = 3\n"
                            "  end\n"
                            "  object A: TPanel\n"
                            "    TabOrder = 0\n"
                            "  end\n"
                            "  object C: TPanel\n"
                            "    TabOrder = 2\n"
                            "  end\n"
                            "end\n");

    // Tab skips the window itself and wraps around, so only the cycle of tab stops counts.
    const auto nextTabStop = [](QWidget *widget) {
        // Moves on at least once before it tests the policy, since the starting widget is a tab
        // stop itself. As that one takes Tab, the walk ends there at the latest.
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    };
    QWidget *widget = form.findChild<TPanel *>(QStringLiteral("A"));
    QVERIFY(widget);
    QStringList cycle;
    // Four panels and five steps, so the last entry shows that the chain leads from D back to A.
    for (int i = 0; i < 5; ++i, widget = nextTabStop(widget))
        cycle.append(widget->objectName());
    QCOMPARE(cycle, QStringList({"A", "B", "C", "D", "A"}));
}

void tst_FormReader::shouldResolveReferencesOnceEveryObjectExists()
{
    // Main names an object that appears later in the text, and First and Last refer to each other,
    // so no order of creation could satisfy them all at once. Names are found across the whole
    // form, including inside a host, and the root can be named as well.
    TFixtureForm form;
    FormReader::read(&form, "object Form: TFixtureForm\n"
                            "  Main = Last\n"
                            "  object First: TThing\n"
                            "    Next = Last\n"
                            "    Any = Form\n"
                            "  end\n"
                            "  object Host: THost\n"
                            "    object Last: TThing\n"
                            "      Next = First\n"
                            "      Any = Hosted\n"
                            "    end\n"
                            "    object Hosted: TPanel\n"
                            "    end\n"
                            "  end\n"
                            "end\n");

    auto *first = form.findChild<TThing *>(QStringLiteral("First"));
    auto *last = form.findChild<TThing *>(QStringLiteral("Last"));
    QVERIFY(first && last);
    QCOMPARE(form.main(), last);
    QCOMPARE(first->next(), last);
    QCOMPARE(first->any(), &form);
    QCOMPARE(last->next(), first);
    QCOMPARE(last->any(), form.findChild<TPanel *>(QStringLiteral("Hosted")));
}

void tst_FormReader::shouldBindEventHandlersToSlotsOfRoot()
{
    // Held by pointer so that the form can be destroyed in the middle of the test.
    auto form = std::make_unique<TFixtureForm>();
    FormReader::read(form.get(), "object Form: TFixtureForm\n"
                                 "  OnActivate = Clicked\n"
                                 "  object Thing: TThing\n"
                                 "    OnClick = Clicked\n"
                                 "    OnKeyPress = KeyPressed\n"
                                 "  end\n"
                                 "end\n");

    auto *thing = form->findChild<TThing *>(QStringLiteral("Thing"));
    // An unbound handler converts to false. Checking here keeps the calls below from invoking an
    // empty one.
    QVERIFY(thing && thing->OnClick() && thing->OnKeyPress() && form->OnActivate());
    // The first pair of brackets fetches the handler and the second calls it.
    form->OnActivate()(form.get());
    QCOMPARE(form->lastSender, form.get());
    thing->OnClick()(thing);
    QCOMPARE(form->lastSender, thing);

    // Cleared because the click before left the same sender here, which would let the next
    // comparison pass without any call.
    form->lastSender = nullptr;
    QChar key = u'a';
    thing->OnKeyPress()(thing, key);
    QCOMPARE(form->lastSender, thing);
    QCOMPARE(key, QChar(u'A'));

    // A handler kept beyond its form must not call into the destroyed form.
    const TNotifyEvent orphan = thing->OnClick();
    form.reset();
    // The thing was destroyed with its form, so there is no sender left to pass.
    orphan(nullptr);
}

void tst_FormReader::shouldTakeIdentifiersOfTheListRegisteredLastForAKind()
{
    // The registry is shared by the whole program and nothing here takes the registration back, so
    // these identifiers stay known to the tests that follow. Their names must not clash with those
    // used elsewhere.
    static constexpr FormRegistry::Identifier First[] = {{"shLight", 1}, {"shDark", 2}};
    static constexpr FormRegistry::Identifier Second[] = {{"shDark", 3}};
    // Looks an identifier up by way of a whole read, assigning it to Count and returning what
    // arrived there. An unknown identifier leaves as the FormError of the read.
    const auto count = [](const QByteArray &ident) {
        TFixtureForm form;
        FormReader::read(&form, formAround("    Count = " + ident));
        return form.findChild<TThing *>()->Count();
    };
    FormRegistry::registerIdentifiers("TShade", First);
    // The spelling differs from the registered one in case only, and is still found.
    QCOMPARE(count("SHDARK"), 2);
    // The second list replaces the first under the same kind instead of adding to it: shDark
    // changes from 2 to 3, and shLight, found only in the first list, is no longer known.
    FormRegistry::registerIdentifiers("TShade", Second);
    QCOMPARE(count("shDark"), 3);
    QVERIFY_THROWS_EXCEPTION(FormError, count("shLight"));
    // The other kinds stay.
    QCOMPARE(count("clWhite"), 0xFFFFFF);
}

void tst_FormReader::shouldRefuseFaultNamingItsLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    // Adds a row whose text is placed inside Thing. The line is counted from 1 in the whole text,
    // and the message need only be a part of the actual one.
    const auto body = [](const char *name, const QByteArray &text, int line, const char *message) {
        QTest::newRow(name) << formAround(text) << line << QString::fromUtf8(message);
    };
    body("unknown property", "    Bogus = 1", BodyLine, "unknown property 'Bogus' of class TThing");
    body("unknown sub-object property", "    Sub.Bogus = 1", BodyLine,
         "unknown property 'Bogus' of class TSub");
    body("path through a value", "    Count.Low = 1", BodyLine, "cannot set property 'Count.Low'");
    // The geometry properties belong to controls only, and TThing is a plain QObject, so here Left
    // is as unknown as any other name.
    body("control property on a plain object", "    Left = 1", BodyLine,
         "unknown property 'Left' of class TThing");
    body("string for an int", "    Count = 'ten'", BodyLine, "invalid value for property 'Count'");
    // One more than the largest int.
    body("int out of range", "    Count = 2147483648", BodyLine,
         "invalid value for property 'Count'");
    body("unknown identifier for an int", "    Count = clNope", BodyLine,
         "invalid value for property 'Count'");
    body("number for a bool", "    Active = 1", BodyLine, "invalid value for property 'Active'");
    body("string for a list", "    Items = 'a'", BodyLine, "invalid value for property 'Items'");
    body("unknown enum key", "    Kind = kFourth", BodyLine,
         "unknown value 'kFourth' for property 'Kind'");
    body("unknown set element", "    Options = [oA, oZ]", BodyLine,
         "unknown value 'oZ' for property 'Options'");
    body("identifier for a set", "    Options = oA", BodyLine,
         "invalid value for property 'Options'");
    body("unsupported type", "    Spot = 1", BodyLine, "type the reader cannot set");
    body("read-only property", "    Sub = Thing", BodyLine, "property 'Sub' is read-only");
    // The first assignment succeeds, so the fault lies one line further down and is found when the
    // object has already been partly set.
    body("setter throws", "    Count = 1\n    Sub.Data = { FF }", BodyLine + 1,
         "cannot set property 'Sub.Data': unknown graphic format");
    body("unresolved reference", "    Next = Nobody", BodyLine,
         "unresolved reference 'Nobody' in property 'Next'");
    // Panel exists, so the name is resolved, but a TPanel cannot be stored in a pointer to TThing.
    body("reference of the wrong type", "    Next = Panel", BodyLine,
         "reference 'Panel' in property 'Next' is not a TThing");
    body("string for a reference", "    Next = 'Thing'", BodyLine,
         "invalid value for property 'Next'");
    body("unknown handler", "    OnClick = Missing", BodyLine, "unknown event handler 'Missing'");
    body("handler with wrong parameters", "    OnClick = KeyPressed", BodyLine,
         "handler 'KeyPressed' has the wrong parameters");
    body("overloaded handler", "    OnClick = Twice", BodyLine, "ambiguous event handler 'Twice'");
    body("unterminated string", "    Title = 'abc\n", BodyLine, "unterminated string");
    // The closing lines of the form follow, and the n in 'end' is no hex digit. The missing brace
    // still takes precedence and is reported where the data opens, not where the text ends.
    body("unterminated binary data", "    Blob = {\n      0A", BodyLine,
         "unterminated binary data");
    body("odd hex digit count", "    Blob = { 0A0 }", BodyLine,
         "odd number of hex digits in binary data");
    // Unlike a missing brace or an odd count, a wrong character is reported on its own line, here
    // the second line of the data.
    body("non-hex in binary data", "    Blob = {\n      0G }", BodyLine + 1,
         "invalid character in binary data");
    body("non-hex after whole bytes", "    Blob = {\n      0A1B\n      2G }", BodyLine + 2,
         "invalid character in binary data");
    body("odd digit count without spaces", "    Blob = {0A0}", BodyLine,
         "odd number of hex digits in binary data");
    body("bad character code", "    Title = 'a'#", BodyLine, "invalid character code");
    body("invalid number", "    Count = 12abc", BodyLine, "invalid number");
    body("collection", "    Items = <\n      item\n      end>", BodyLine,
         "collections are not supported");
    body("inherited block", "    inherited Sub2: TThing\n    end", BodyLine,
         "'inherited' blocks are not supported");
    body("unknown class", "    object X: TNope\n    end", BodyLine, "unknown class 'TNope'");
    // Panel is a child of the form and this one would be a child of Thing. Names must be unique in
    // the whole form, not just among siblings.
    body("duplicate name", "    object Panel: TThing\n    end", BodyLine, "duplicate name 'Panel'");
    body("control inside a plain object", "    object Inner: TPanel\n    end", BodyLine,
         "control 'Inner' cannot be placed inside 'Thing'");
    // The body closes Thing itself and leaves P2 open for the 'end' that formAround adds. The
    // object line is then BodyLine + 1 and the assignment BodyLine + 2.
    body("control property of the wrong kind", "  end\n  object P2: TPanel\n    Left = 'x'",
         BodyLine + 2, "invalid value for property 'Left'");

    QTest::newRow("root class mismatch")
        << QByteArray("object Form: TOther\nend\n") << 1
        << QStringLiteral("class 'TOther' does not match the root's class 'TFixtureForm'");
    // The last 'end' closes A and none is left for the form. The fault is placed on that line, the
    // last one with text, and the message adds where the open object begins.
    QTest::newRow("missing end") << QByteArray("object Form: TFixtureForm\n"
                                               "  object A: TThing\n"
                                               "    Count = 1\n"
                                               "  end\n")
                                 << 4
                                 << QStringLiteral(
                                        "missing 'end' for object 'Form', which begins on line 1");
    QTest::newRow("missing end, no final line break")
        << QByteArray("object Form: TFixtureForm\n  object A: TThing\n  end") << 3
        << QStringLiteral("missing 'end' for object 'Form', which begins on line 1");
    QTest::newRow("text after the form")
        << QByteArray("object Form: TFixtureForm\nend\nend\n") << 3
        << QStringLiteral("unexpected text after the end of the form");
    // The only line is empty, so the object is missed at the start of the second one.
    QTest::newRow("empty text") << QByteArray("\n") << 2 << QStringLiteral("expected 'object'");

    QByteArray deep = "object Form: TFixtureForm\n";
    for (int i = 0; i < 70; ++i)
        deep += "object N" + QByteArray::number(i) + ": TThing\n";
    // One 'end' for each of the 70 objects and one for the form, so that depth is the only fault
    // in the text.
    for (int i = 0; i <= 70; ++i)
        deep += "end\n";
    // The root is the first level, so the 64th nested object is one too deep.
    QTest::newRow("nested too deeply") << deep << 65 << QStringLiteral("objects nested too deeply");
}

void tst_FormReader::shouldRefuseFaultNamingItsLine()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, message);

    // A fault of syntax stops the compiler too; any other is found again in the compiled form,
    // which names the description it was compiled from as the text's reader is told it.
    const QString source = QStringLiteral("Faulty.form");
    // The text itself is always read. The compiled form joins it only if the compiler accepts the
    // text, so a row runs once or twice.
    QList<QByteArray> descriptions{text};
    try {
        descriptions.append(FormReader::compile(text, source));
    } catch (const FormError &) {
    }
    for (const QByteArray &description : std::as_const(descriptions)) {
        TFixtureForm form;
        try {
            // The text does not know where it came from and has to be told. The compiled form
            // carries the name given to the compiler, so it is read without one and must still
            // report it.
            if (description == text)
                FormReader::read(&form, description, source);
            else
                FormReader::read(&form, description);
            QFAIL("the description was accepted");
        } catch (const FormError &error) {
            QVERIFY2(error.message().contains(message), qPrintable(error.message()));
            QCOMPARE(error.line(), line);
            QCOMPARE(error.source(), source);
            // The text of what() puts the source and line before the message, as in
            // "Faulty.form:11: ".
            QVERIFY2(QString::fromUtf8(error.what())
                         .startsWith(QStringLiteral("Faulty.form:%1: ").arg(line)),
                     error.what());
        }
        // A failed read must leave the root as it was given: without children, with all counted
        // objects destroyed, even those a host had placed in its inner widget, and no longer
        // marked as loading.
        QVERIFY(form.children().isEmpty());
        QCOMPARE(g_alive, 0);
        QVERIFY(!ComponentState::isLoading(&form));
    }
}

namespace {

// The fixture's schema as the form compiler reads it: written and read back, with the methods of
// its window class, as the metatypes of a program's classes tell them.
FormSchema::Schema fixtureSchema()
{
    // Going through the written form, instead of using the description directly, makes each check
    // depend on nothing being lost in writing and reading.
    return FormSchema::read(
        FormSchema::write(FormSchemaWriter::describe({&TFixtureForm::staticMetaObject})));
}

// The parser throws at the first fault of syntax, while the checker returns a list. Turning the
// exception into a list of one lets callers treat both alike. The default schema is built anew for
// each call.
QList<FormError> checkAtBuildTime(const QByteArray &text,
                                  const FormSchema::Schema &schema = fixtureSchema())
{
    try {
        return FormChecker::check(FormTextParser::parse(text), schema);
    } catch (const FormError &error) {
        return {error};
    }
}

} // namespace

void tst_FormReader::shouldFindAtBuildTimeWhatTheReaderRefuses()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, message);

    // Only the running program knows its own class, where a component may be placed and what a
    // setter refuses beyond the type.
    static const QStringList runTimeOnly{"setter throws", "root class mismatch",
                                         "control inside a plain object"};
    // These rows are not skipped: the checker must accept their texts, so a false alarm fails the
    // test as well. The list holds row names, which have to be changed together with those in the
    // table.
    const QList<FormError> faults = checkAtBuildTime(text);
    if (runTimeOnly.contains(QLatin1String(QTest::currentDataTag()))) {
        // The condition keeps first() from being called on an empty list, since the macro may
        // evaluate its message even when the check passes.
        QVERIFY2(faults.isEmpty(), faults.isEmpty() ? "" : qPrintable(faults.first().message()));
        return;
    }
    QVERIFY(!faults.isEmpty());
    // The checker can return several faults, and only the first is compared with the one the
    // reader stops at.
    QVERIFY2(faults.first().message().contains(message), qPrintable(faults.first().message()));
    QCOMPARE(faults.first().line(), line);
}

void tst_FormReader::shouldFindNothingAtBuildTimeInASoundForm()
{
    // Covers the kinds of value that the checker has to match against the schema. Next refers to
    // the very object it belongs to, which is allowed.
    const QByteArray text = formAround("    Count = clWhite\n"
                                       "    Active = True\n"
                                       "    Ratio = 2\n"
                                       "    Title = 'a'\n"
                                       "    Items = ('x')\n"
                                       "    Kind = kSecond\n"
                                       "    Options = [oA, oC]\n"
                                       "    Shape = stSquare\n"
                                       "    Next = Thing\n"
                                       "    Any = Panel\n"
                                       "    OnClick = Clicked\n"
                                       "    OnKeyPress = KeyPressed\n"
                                       "    Sub.Strings = ('s')");
    const QList<FormError> faults = checkAtBuildTime(text);
    QVERIFY2(faults.isEmpty(), faults.isEmpty() ? "" : qPrintable(faults.first().message()));
    // Reading the same text shows that the checker's approval is deserved: a FormError here would
    // fail the test.
    TFixtureForm form;
    FormReader::read(&form, text);
}

void tst_FormReader::shouldLeaveHandlersToRunTimeWhereTheRootsMethodsAreUnknown()
{
    FormSchema::Schema schema = fixtureSchema();
    // An unset method list means that the methods are not known, which differs from a known list
    // without the handler: the latter is a fault, as the row "unknown handler" shows.
    schema.classes[TFixtureForm::staticMetaObject.className()].methods.reset();
    const QByteArray text = formAround("    OnClick = AnyHandler");
    const QList<FormError> faults = checkAtBuildTime(text, schema);
    QVERIFY2(faults.isEmpty(), faults.isEmpty() ? "" : qPrintable(faults.first().message()));
    TFixtureForm form;
    try {
        // The running program does know the slots of its form, so the name the checker let pass is
        // refused here.
        FormReader::read(&form, text);
        QFAIL("the description was accepted");
    } catch (const FormError &error) {
        QCOMPARE(error.message(), QStringLiteral("unknown event handler 'AnyHandler'"));
    }
}

void tst_FormReader::shouldRefuseDamagedCompiledForm()
{
    // The body mixes strings, a float, a set, a list, binary data and a reference, so that the
    // cuts fall into values stored in different ways.
    const QByteArray compiled = FormReader::compile(formAround("    Title = 'a'#$263A\n"
                                                               "    Ratio = 1.5\n"
                                                               "    Options = [oA, oC]\n"
                                                               "    Items = ('x' 'y')\n"
                                                               "    Blob = { 0A FF }\n"
                                                               "    Next = Thing"));
    // Every cut ends inside some length, count or value; one byte too many is damage as well.
    QList<QByteArray> damaged{compiled + '\0'};
    // The last cut lacks a single byte. The complete form is left out, since it would be accepted.
    for (qsizetype size = 5; size < compiled.size(); ++size)
        damaged.append(compiled.left(size));
    for (const QByteArray &description : std::as_const(damaged)) {
        TFixtureForm form;
        // Only a FormError counts, so a damaged length must be noticed before it leads to a read
        // past the end or to some other exception.
        QVERIFY_THROWS_EXCEPTION(FormError, FormReader::read(&form, description));
        QVERIFY(form.children().isEmpty());
        QCOMPARE(g_alive, 0);
    }
}

void tst_FormReader::shouldUseBinaryDataWhereItLies()
{
    // With readInPlace the property refers to bytes inside this array, so the array has to outlive
    // the form. Being declared first, it is destroyed last.
    const QByteArray compiled = FormReader::compile(formAround("    Blob = { 0A FF 10 }"));
    TFixtureForm form;
    FormReader::readInPlace(&form, compiled);
    const QByteArray blob = form.findChild<TThing *>()->property("Blob").toByteArray();
    QCOMPARE(blob, QByteArray("\x0A\xFF\x10", 3));
    // The address lies within the compiled data, which proves that nothing was copied. Equal
    // contents alone would not show it. Copying a QByteArray shares its data, so the way through
    // the property keeps the address.
    QVERIFY(blob.constData() > compiled.constData() &&
            blob.constData() < compiled.constData() + compiled.size());

    TFixtureForm copied;
    // The plain read must give the property bytes of its own, so that the form does not depend on
    // how long the description lives.
    FormReader::read(&copied, compiled);
    const QByteArray copy = copied.findChild<TThing *>()->property("Blob").toByteArray();
    QVERIFY(copy.constData() < compiled.constData() ||
            copy.constData() >= compiled.constData() + compiled.size());
}

// The include below is needed because classes with Q_OBJECT are defined in this source file, so
// the code that moc generates has to be compiled along with them.
OFFSCREEN_TEST_MAIN(tst_FormReader)
#include "tst_formreader.moc"
