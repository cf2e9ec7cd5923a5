// SPDX-License-Identifier: MIT
#include "ClassRegistry.h"
#include "ComponentState.h"
#include "FormError.h"
#include "FormReader.h"
#include "SetupCtrls.h"
#include "TEdit.h"
#include "TForm.h"
#include "TGraphic.h"
#include "TPicture.h"
#include "TPopupMenu.h"
#include "TestMain.h"
#include "address/TBaseAddress.h"
#include "board/TBoardHighlight.h"
#include "board/TBoardImage.h"
#include "board/TRadioPanel.h"
#include "support/TSetupSupporter.h"

#include <QMenu>
#include <QMetaProperty>
#include <QToolTip>

using namespace SetupCtrls;

namespace {

// A picture class with a fixed size, so a description can carry a picture without JPEG data.
class BoxGraphic : public TGraphic
{
public:
    // Must equal the name given to registerGraphicClass() in initTestCase(). The picture rows of
    // the table carry it behind a length byte: 0x0b is 11, the number of characters in
    // TBoxGraphic.
    QByteArray className() const override { return "TBoxGraphic"; }
    int width() const override { return 30; }
    int height() const override { return 20; }
    void draw(QPainter &, const QRect &) const override {}
    void readData(const QByteArray &) override {}
    // With no bytes of its own, the picture data in the table ends right after the class name.
    QByteArray writeData() const override { return {}; }
    // The class has no state, so a new object is as good as a copy.
    std::unique_ptr<TGraphic> clone() const override { return std::make_unique<BoxGraphic>(); }
};

// One call of a mouse handler, kept whole so that a test can check its arguments after the event
// is over.
struct MouseCall
{
    QString sender;
    Controls::TMouseButton button;
    Controls::TShiftState shift;
    int x;
    int y;
};

} // namespace

// The form the descriptions are read into; its slots are the handlers they name.
class HostForm : public TForm
{
    Q_OBJECT

public:
    // Notify() and MouseMove() append their name and the sender's object name, in the order of the
    // calls. Showing or resizing the form can add entries, so tests that compare the whole list
    // clear it first where that matters.
    QStringList calls;
    QList<MouseCall> mouseCalls;
    // Zero means that CanResize() leaves the proposed width alone, which keeps it neutral while a
    // description is read.
    int widthAnswer = 0;
    // Zero means that ConstrainedResize() leaves the limit alone.
    int maxWidthAnswer = 0;

public slots:
    // Serves every event that passes only a sender. Two events bound to it leave equal entries, so
    // only their number and position tell them apart.
    void Notify(QObject *Sender) { calls << QStringLiteral("Notify ") + Sender->objectName(); }
    // The types are spelled here without SetupCtrls, as the using-directive allows. The
    // meta-object system keeps parameter types as they are written, so this spelling and the two
    // qualified ones below are three different texts for the same types.
    void Mouse(QObject *Sender, Controls::TMouseButton Button, Controls::TShiftState Shift, int X,
               int Y)
    {
        mouseCalls.append({Sender->objectName(), Button, Shift, X, Y});
    }
    // The kit's types as a program's header outside the namespace may spell them.
    void MouseQualified(QObject *Sender, SetupCtrls::Controls::TMouseButton Button,
                        SetupCtrls::Controls::TShiftState Shift, int X, int Y)
    {
        Mouse(Sender, Button, Shift, X, Y);
    }
    // Forwards to Mouse() like MouseQualified(), so whichever spelling is bound, one event adds
    // one entry to mouseCalls.
    void MouseRooted(QObject *Sender, ::SetupCtrls::Controls::TMouseButton Button,
                     ::SetupCtrls::Controls::TShiftState Shift, int X, int Y)
    {
        Mouse(Sender, Button, Shift, X, Y);
    }
    // Has as many parameters as a mouse handler, but a TAlign where the button belongs. Binding it
    // to OnMouseDown must fail, which shows that the types are compared and not just counted.
    void MouseAligned(QObject *, SetupCtrls::Controls::TAlign, Controls::TShiftState, int, int) {}
    void MouseMove(QObject *Sender, Controls::TShiftState, int, int)
    {
        calls << QStringLiteral("MouseMove ") + Sender->objectName();
    }
    // The sizes come by reference, so what is assigned here goes back to the control that asks.
    void CanResize(QObject *, int &NewWidth, int &, bool &)
    {
        if (widthAnswer)
            NewWidth = widthAnswer;
    }
    // Changes the upper limit of the width only; the other three limits go back as they came.
    void ConstrainedResize(QObject *, int &, int &, int &MaxWidth, int &)
    {
        if (maxWidthAnswer)
            MaxWidth = maxWidthAnswer;
    }
    // This handler and the next exist for their signatures: the Supporter rows bind them, and no
    // test here looks at what they return.
    QString CardString(QObject *, int) { return {}; }
    QString CalibString(QObject *, quint8, bool &) { return {}; }
};

namespace {

// One object of the full description. Parents are looked up by name, so each name may stand in the
// table only once.
struct ObjectEntry
{
    const char *name;
    const char *className;
    const char *parent; // empty: the form
};

// In description order; a child follows its parent.
const ObjectEntry Objects[] = {
    {"MainMenu1", "TMainMenu", ""},         {"Menu1", "TPopupMenu", ""},
    {"Item1", "TMenuItem", "Menu1"},        {"Image", "TBoardImage", ""},
    {"Marker", "TBoardHighlight", "Image"}, {"Panel", "TRadioPanel", ""},
    {"Switch", "TBaseAddress", "Panel"},    {"Supporter", "TSetupSupporter", ""},
};

// One property of one object: the text written into the description, and the value expected after
// reading it. Stored must differ from fresh, or the row could not tell a property that was read
// from one that was passed over. Both values need the type that comparable() returns: int for
// enumerations and flags, the object name for references, bool for events.
struct Row
{
    const char *object;
    const char *property;
    const char *text;
    QVariant stored;
    QVariant fresh; // what a newly created component holds
};

// An invalid variant, which is what comparable() returns for a reference to nothing.
const QVariant None;
// The anchors of a new control, as an int because comparable() turns flags into numbers.
constexpr int akLeftTop = Controls::akLeft | Controls::akTop;

// The four visual classes share these rows. The dotted names lead into the Constraints object, and
// a new control holds 0 for each limit.
QList<Row> constraintRows(const char *object)
{
    return {{object, "Constraints.MaxHeight", "400", 400, 0},
            {object, "Constraints.MaxWidth", "700", 700, 0},
            {object, "Constraints.MinHeight", "5", 5, 0},
            {object, "Constraints.MinWidth", "6", 6, 0}};
}

// The one source for three things: the text of the full description, the data rows of the first
// test and the list of known properties in the second. A newly published property of the five
// tested components needs a row here, or shouldListEveryPublishedPropertyInTheTable() fails.
QList<Row> rows()
{
    // Rows of an object are written to the description in this order. Text and stored value need
    // not agree: with NumSwitches at 5 the address '3F8', binary 11 1111 1000, keeps only A5 to
    // A9, binary 11 1110 0000, and reads back as 3E0.
    QList<Row> all = {
        {"Item1", "Caption", "'Copy'", QStringLiteral("Copy"), QString()},
        {"Image", "First", "Marker", QStringLiteral("Marker"), None},
        {"Image", "Menu", "MainMenu1", QStringLiteral("MainMenu1"), None},
        {"Image", "CenterOnForm", "False", false, true},
        {"Image", "Scale", "False", false, true},
        {"Image", "Align", "alTop", int(Controls::alTop), int(Controls::alNone)},
        {"Image", "Anchors", "[akLeft, akRight]", int(Controls::akLeft | Controls::akRight),
         akLeftTop},
        {"Image", "AutoSize", "False", false, true},
        {"Image", "Center", "True", true, false},
        {"Image", "Enabled", "False", false, true},
        {"Image", "ParentShowHint", "False", false, true},
        {"Image", "Picture.Data", "{ 0B54426F7847726170686963 }", QByteArray("\x0bTBoxGraphic"),
         QByteArray()},
        {"Image", "PictureHiRes", "{ 0B54426F7847726170686963 }", QByteArray("\x0bTBoxGraphic"),
         QByteArray()},
        {"Image", "PopupMenu", "Menu1", QStringLiteral("Menu1"), None},
        {"Image", "ShowHint", "True", true, false},
        {"Image", "Stretch", "True", true, false},
        {"Image", "Transparent", "True", true, false},
        {"Image", "Visible", "False", false, true},
        {"Image", "OnClick", "Notify", true, false},
        {"Image", "OnDblClick", "Notify", true, false},
        {"Image", "OnMouseDown", "Mouse", true, false},
        {"Image", "OnMouseMove", "MouseMove", true, false},
        {"Image", "OnMouseUp", "Mouse", true, false},

        {"Marker", "CreatePopup", "False", false, true},
        {"Marker", "HighlightType", "htCalibration", int(Highlight::htCalibration),
         int(Highlight::htSettings)},
        {"Marker", "RadioPanel", "Panel", QStringLiteral("Panel"), None},
        {"Marker", "Title", "'Spot'", QStringLiteral("Spot"), QString()},
        {"Marker", "Align", "alLeft", int(Controls::alLeft), int(Controls::alNone)},
        {"Marker", "Anchors", "[akTop, akBottom]", int(Controls::akTop | Controls::akBottom),
         akLeftTop},
        {"Marker", "Enabled", "False", false, true},
        {"Marker", "ParentShowHint", "False", false, true},
        {"Marker", "ShowHint", "True", true, false},
        {"Marker", "Visible", "False", false, true},
        {"Marker", "OnClick", "Notify", true, false},
        {"Marker", "OnMouseDown", "Mouse", true, false},
        {"Marker", "OnMouseMove", "MouseMove", true, false},
        {"Marker", "OnMouseUp", "Mouse", true, false},

        {"Panel", "RadioEnabled", "True", true, false},
        {"Panel", "Lines.Strings", "( 'a' 'b' )", QStringList({"a", "b"}), QStringList()},
        {"Panel", "MemoHeight", "40", 40, 58},
        {"Panel", "Align", "alBottom", int(Controls::alBottom), int(Controls::alNone)},
        {"Panel", "FinalAnchors", "[akRight]", int(Controls::akRight), akLeftTop},
        {"Panel", "BevelInner", "bvRaised", int(TRadioPanel::bvRaised), int(TRadioPanel::bvNone)},
        // The declared default is bvRaised; the constructor sets bvNone.
        {"Panel", "BevelOuter", "bvLowered", int(TRadioPanel::bvLowered), int(TRadioPanel::bvNone)},
        {"Panel", "BevelWidth", "2", 2, 1},
        {"Panel", "BiDiMode", "bdRightToLeft", int(Controls::bdRightToLeft),
         int(Controls::bdLeftToRight)},
        {"Panel", "BorderWidth", "3", 3, 0},
        {"Panel", "BorderStyle", "bsSingle", int(Controls::bsSingle), int(Controls::bsNone)},
        {"Panel", "Color", "clRed", int(TColors::clRed), int(TColors::clBtnFace)},
        {"Panel", "Ctl3D", "False", false, true},
        {"Panel", "Enabled", "False", false, true},
        {"Panel", "FullRepaint", "False", false, true},
        {"Panel", "ParentBiDiMode", "False", false, true},
        {"Panel", "ParentColor", "True", true, false},
        {"Panel", "ParentCtl3D", "False", false, true},
        {"Panel", "ParentFont", "False", false, true},
        {"Panel", "ParentShowHint", "False", false, true},
        {"Panel", "PopupMenu", "Menu1", QStringLiteral("Menu1"), None},
        {"Panel", "ShowHint", "True", true, false},
        {"Panel", "TabStop", "True", true, false},
        {"Panel", "Visible", "True", true, false},
        {"Panel", "OnRadioChange", "Notify", true, false},
        {"Panel", "OnActivate", "Notify", true, false},
        {"Panel", "OnDeactivate", "Notify", true, false},
        {"Panel", "OnCanResize", "CanResize", true, false},
        {"Panel", "OnClick", "Notify", true, false},
        {"Panel", "OnConstrainedResize", "ConstrainedResize", true, false},
        {"Panel", "OnDblClick", "Notify", true, false},
        {"Panel", "OnEnter", "Notify", true, false},
        {"Panel", "OnExit", "Notify", true, false},
        {"Panel", "OnMouseDown", "Mouse", true, false},
        {"Panel", "OnMouseMove", "MouseMove", true, false},
        {"Panel", "OnMouseUp", "Mouse", true, false},
        {"Panel", "OnResize", "Notify", true, false},

        {"Switch", "SwitchColor", "clRed", int(TColors::clRed), int(TColors::clWhite)},
        {"Switch", "OnIsOne", "True", true, false},
        {"Switch", "LeftToRight", "True", true, false},
        {"Switch", "Orientation", "otLeft", int(AddressSwitch::otLeft), int(AddressSwitch::otUp)},
        {"Switch", "NumSwitches", "5", 5, 7},
        // Five switches carry A5 to A9 only.
        {"Switch", "BaseAddressStr", "'3F8'", QStringLiteral("3E0"), QStringLiteral("0")},
        {"Switch", "PortCount", "16", 16, 8},
        {"Switch", "KnownRanges.Strings", "( '300-307 Own card' )",
         QStringList({"300-307 Own card"}), QStringList()},
        {"Switch", "Align", "alRight", int(Controls::alRight), int(Controls::alNone)},
        {"Switch", "Anchors", "[akLeft, akBottom]", int(Controls::akLeft | Controls::akBottom),
         akLeftTop},
        {"Switch", "Enabled", "False", false, true},
        {"Switch", "ParentShowHint", "False", false, true},
        {"Switch", "ShowHint", "True", true, false},
        {"Switch", "Visible", "False", false, true},
        {"Switch", "OnMouseDown", "Mouse", true, false},
        {"Switch", "OnMouseMove", "MouseMove", true, false},
        {"Switch", "OnMouseUp", "Mouse", true, false},

        {"Supporter", "CompanyName", "'Maker'", QStringLiteral("Maker"), QString()},
        {"Supporter", "CardNameA", "'A1'", QStringLiteral("A1"), QString()},
        {"Supporter", "CardNameB", "'B1'", QStringLiteral("B1"), QString()},
        {"Supporter", "UseCardNameB", "True", true, false},
        {"Supporter", "CallHow", "'Call'", QStringLiteral("Call"), QString()},
        {"Supporter", "MultiPort", "True", true, false},
        {"Supporter", "Channels", "4", 4, 8},
        // The declared default is False; a new component holds True.
        {"Supporter", "ChangeButtons", "False", false, true},
        {"Supporter", "bSeries", "False", false, true},
        {"Supporter", "HelpDocument.Strings", "( '{\\rtf1 Help}' )", QStringList({"{\\rtf1 Help}"}),
         QStringList()},
        {"Supporter", "SupportText.Strings", "( 'Call' '' 'us' )", QStringList({"Call", "", "us"}),
         QStringList()},
        {"Supporter", "CalibFailureCaption", "'Relays'", QStringLiteral("Relays"), QString()},
        {"Supporter", "CalibFailureText", "'No relay'", QStringLiteral("No relay"), QString()},
        {"Supporter", "SettingsSheet", "False", false, true},
        {"Supporter", "SheetChecklist.Strings", "( 'Fit the bracket.' )",
         QStringList({"Fit the bracket."}), QStringList()},
        {"Supporter", "OnBeginCalib", "Notify", true, false},
        {"Supporter", "OnGetCardString", "CardString", true, false},
        {"Supporter", "OnGetCalibString", "CalibString", true, false},
        {"Supporter", "OnStopButtonClick", "Notify", true, false},
        {"Supporter", "OnStartButtonClick", "Notify", true, false},
    };
    // Row keeps the bare pointer, which stays valid because these names are string literals.
    // Supporter is left out, as it has no Constraints rows.
    for (const char *object : {"Image", "Marker", "Panel", "Switch"})
        all += constraintRows(object);
    return all;
}

// Writes an object with its properties first and its children after them, calling itself for each
// child. Item1 lies in Menu1 and so gets depth 2: its object line is indented by four spaces and
// its properties by six.
QByteArray objectText(const ObjectEntry &object, const QList<Row> &all, int depth)
{
    const QByteArray indent(2 * depth, ' ');
    QByteArray text = indent + "object " + object.name + ": " + object.className + "\n";
    // Both names are C strings, so they are compared with qstrcmp(); == would compare the
    // addresses.
    for (const Row &row : all) {
        if (qstrcmp(row.object, object.name) == 0)
            text += indent + "  " + row.property + " = " + row.text + "\n";
    }
    // Searches the whole table for children on each level. The recursion ends because no object is
    // its own ancestor.
    for (const ObjectEntry &child : Objects) {
        if (qstrcmp(child.parent, object.name) == 0)
            text += objectText(child, all, depth + 1);
    }
    return text + indent + "end\n";
}

// One description that sets every published property of every class to a value of its own.
QByteArray fullDescription()
{
    // Built once and handed down, so that the recursion does not build the table again for each
    // object.
    const QList<Row> all = rows();
    QByteArray text = "object Host: HostForm\n";
    // Starts with the objects that lie directly on the form; the others are written by their
    // parents and would appear twice if they were taken here as well. Image names Marker, and
    // Marker names Panel, before the text has described them, so the reader must also resolve
    // references to later objects.
    for (const ObjectEntry &object : Objects) {
        if (!*object.parent)
            text += objectText(object, all, 1);
    }
    return text + "end\n";
}

// Has three answers: no value if the variant holds another type, false for an event of this type
// without a handler, and true for one with a handler.
template <typename Event> std::optional<bool> assignedAs(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<Event>())
        return std::nullopt;
    return bool(value.value<Event>());
}

// A property's value in a comparable form: enumerations as numbers, references as the name of
// what they refer to (none: invalid), events as whether they are assigned.
QVariant comparable(QObject *object, const QByteArray &path)
{
    // Null for objects that are no widgets, such as the supporter; they go straight to the
    // property lookup.
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && path == "Enabled")
        return widget->isEnabled();
    // isVisible() would be false for every control here, because the form is never shown in this
    // test. isHidden() tells only whether the control itself is hidden.
    if (widget && path == "Visible")
        return !widget->isHidden();
    // Follows a dotted name down to the object that owns its last part. Picture.Data steps from
    // the control to its Picture object and reads Data there; a name without a dot leaves the
    // object as it is.
    const QList<QByteArray> segments = path.split('.');
    for (qsizetype i = 0; i + 1 < segments.size(); ++i)
        object = object->property(segments.at(i)).value<QObject *>();
    // An unknown name gives index -1, and reading that yields an invalid variant, which no stored
    // value in the table equals.
    const QMetaObject *meta = object->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(segments.last()));
    const QVariant value = property.read(object);
    if (property.isEnumType() || property.isFlagType())
        return value.toInt();
    // A pointer differs from run to run, but the name of its target can stand in the table.
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        const auto *target = value.value<QObject *>();
        return target ? QVariant(target->objectName()) : QVariant();
    }
    // The first event type that matches decides. A new kind of event has to be added to this list,
    // or its variant is returned as it is and cannot equal the bool in the table.
    for (const auto assigned :
         {assignedAs<TNotifyEvent>(value), assignedAs<TMouseEvent>(value),
          assignedAs<TMouseMoveEvent>(value), assignedAs<TCanResizeEvent>(value),
          assignedAs<TConstrainedResizeEvent>(value), assignedAs<TPCIEvent>(value),
          assignedAs<TCalibEvent>(value)}) {
        if (assigned)
            return *assigned;
    }
    // Numbers, strings, string lists and byte arrays are left as they are.
    return value;
}

// Puts the body into a HostForm object. The body brings its own indentation and must end with a
// line break, or its last line would run into the closing end.
QByteArray form(const QByteArray &body)
{
    return "object Host: HostForm\n" + body + "end\n";
}

} // namespace

// Each test fills a HostForm of its own from a description, so apart from the registered classes
// and the application's tooltip, little can carry over from one test to the next. Most tests then
// act on the loaded controls and check what the form's handlers recorded.
class tst_SetupCtrls : public QObject
{
    Q_OBJECT

private slots:
    // The reader creates components by class name and the table's pictures name TBoxGraphic, so
    // both registrations must come before the first description is read.
    void initTestCase()
    {
        SetupCtrls::registerClasses();
        TPicture::registerGraphicClass("TBoxGraphic",
                                       [] { return std::make_unique<BoxGraphic>(); });
    }

    // Makes one data row for each table row, named like Image.Align, so a failure points at the
    // property.
    void shouldStoreEveryPublishedPropertyOfOneDescription_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("fresh");
        for (const Row &row : rows()) {
            QTest::addRow("%s.%s", row.object, row.property)
                << QByteArray(row.object) << QByteArray(row.property) << row.stored << row.fresh;
        }
    }

    // Checks each property twice: after the full description was read, and on a component fresh
    // from the registry. The second check proves that the description, and not a default, gave the
    // first value.
    void shouldStoreEveryPublishedPropertyOfOneDescription()
    {
        QFETCH(QByteArray, object);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, fresh);

        HostForm host;
        // Reads all the properties even though one is checked, so a row also fails when another
        // property of the description overwrites its value.
        FormReader::read(&host, fullDescription());
        QObject *loaded = host.findChild<QObject *>(QString::fromLatin1(object));
        QVERIFY(loaded);
        QCOMPARE(comparable(loaded, property), stored);

        const QByteArray className = formClassName(*loaded->metaObject());
        // Declared before the created component, so it is destroyed after it. The other way round
        // it would delete its child first, and the unique_ptr would delete it a second time.
        QWidget parent;
        std::unique_ptr<QObject> created(ClassRegistry::create(className));
        // A widget without a parent is a window and stays hidden until it is shown, so Visible
        // would read false even where a new control holds true.
        if (auto *widget = qobject_cast<QWidget *>(created.get()))
            widget->setParent(&parent);
        QCOMPARE(comparable(created.get(), property), fresh);
    }

    void shouldListEveryPublishedPropertyInTheTable_data()
    {
        QTest::addColumn<QByteArray>("object");
        for (const char *name : {"Image", "Marker", "Panel", "Switch", "Supporter"})
            QTest::newRow(name) << QByteArray(name);
    }

    // Works the other way round from the test above: it starts with the properties the class
    // declares and looks for each in the table, so a property cannot be added without being
    // tested.
    void shouldListEveryPublishedPropertyInTheTable()
    {
        QFETCH(QByteArray, object);
        HostForm host;
        FormReader::read(&host, fullDescription());
        const QMetaObject *meta =
            host.findChild<QObject *>(QString::fromLatin1(object))->metaObject();
        QSet<QByteArray> listed;
        for (const Row &row : rows()) {
            // Only the part before the dot counts, so the four Constraints rows stand for the
            // single property Constraints.
            if (object == row.object)
                listed.insert(QByteArray(row.property).split('.').first());
        }
        // Starts at propertyOffset(), which leaves out the properties inherited from base classes.
        // The message of a failure is the name of the property without a row.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            QVERIFY2(listed.contains(meta->property(i).name()), meta->property(i).name());
    }

    void shouldReadEveryCharsetName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("value");
        QTest::newRow("ANSI_CHARSET") << QByteArray("ANSI_CHARSET") << 0;
        QTest::newRow("DEFAULT_CHARSET") << QByteArray("DEFAULT_CHARSET") << 1;
        QTest::newRow("SYMBOL_CHARSET") << QByteArray("SYMBOL_CHARSET") << 2;
        QTest::newRow("SHIFTJIS_CHARSET") << QByteArray("SHIFTJIS_CHARSET") << 128;
        QTest::newRow("GREEK_CHARSET") << QByteArray("GREEK_CHARSET") << 161;
        QTest::newRow("RUSSIAN_CHARSET") << QByteArray("RUSSIAN_CHARSET") << 204;
        QTest::newRow("EASTEUROPE_CHARSET") << QByteArray("EASTEUROPE_CHARSET") << 238;
        QTest::newRow("OEM_CHARSET") << QByteArray("OEM_CHARSET") << 255;
        // A charset may also be written as a plain number, without a name.
        QTest::newRow("a number") << QByteArray("186") << 186;
    }

    void shouldReadEveryCharsetName()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, value);
        HostForm host;
        // The dotted name sets a property of the form's own Font object, so no component is
        // needed.
        FormReader::read(&host, form("  Font.Charset = " + name + "\n"));
        QCOMPARE(host.Font()->Charset(), value);
    }

    void shouldHoldResizesToConstraints()
    {
        HostForm host;
        // Width comes before the limits in the text and still ends at 120, so a limit must also
        // take hold of a size that was set earlier.
        FormReader::read(&host, form("  object Switch: TBaseAddress\n"
                                     "    Width = 300\n"
                                     "    Constraints.MaxWidth = 120\n"
                                     "    Constraints.MinHeight = 50\n"
                                     "  end\n"));
        auto *control = host.findChild<TBaseAddress *>("Switch");
        QCOMPARE(control->width(), 120);
        // Width 400 is cut to the maximum of 120 and height 10 is raised to the minimum of 50.
        // MaxHeight stays 0, which means no limit; otherwise the height could not be 50.
        control->resize(400, 10);
        QCOMPARE(control->size(), QSize(120, 50));
    }

    // An empty text leaves ShowHint out, so the property keeps its default. The rows cover a
    // marker that follows its parent, one whose own setting wins in either direction, and design
    // mode, which suppresses the hint.
    void shouldShowHintAsTooltipWhereShowHintHolds_data()
    {
        QTest::addColumn<QByteArray>("imageHint");
        QTest::addColumn<QByteArray>("markerHint");
        QTest::addColumn<bool>("designing");
        QTest::addColumn<bool>("shown");
        QTest::newRow("taken from the board image")
            << QByteArray("ShowHint = True") << QByteArray() << false << true;
        QTest::newRow("board image without hints")
            << QByteArray() << QByteArray() << false << false;
        QTest::newRow("marker's own")
            << QByteArray() << QByteArray("ShowHint = True") << false << true;
        QTest::newRow("marker refuses")
            << QByteArray("ShowHint = True") << QByteArray("ShowHint = False") << false << false;
        QTest::newRow("marker's own, in design mode")
            << QByteArray() << QByteArray("ShowHint = True") << true << false;
    }

    void shouldShowHintAsTooltipWhereShowHintHolds()
    {
        QFETCH(QByteArray, imageHint);
        QFETCH(QByteArray, markerHint);
        QFETCH(bool, designing);
        QFETCH(bool, shown);
        HostForm host;
        // An empty imageHint or markerHint leaves a line of blanks, which the reader has to pass
        // over.
        FormReader::read(&host, form("  object Image: TBoardImage\n"
                                     "    " +
                                     imageHint +
                                     "\n"
                                     "    object Marker: TBoardHighlight\n"
                                     "      CreatePopup = False\n"
                                     "      " +
                                     markerHint +
                                     "\n"
                                     "    end\n"
                                     "  end\n"));
        auto *marker = host.findChild<TBoardHighlight *>("Marker");
        marker->setHint(QStringLiteral("Jumper J3"));
        ComponentState::setDesigning(marker, designing);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The application has one tooltip, and isVisible() below does not tell which control it
        // belongs to.
        QToolTip::hideText();
        // Sending the event by hand avoids the wait for a resting mouse. The marker needs the
        // local position, the tooltip the global one.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), marker->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(marker, &help);
        QCOMPARE(QToolTip::isVisible(), shown);
        if (shown)
            QCOMPARE(QToolTip::text(), QStringLiteral("Jumper J3"));
        QToolTip::hideText();
    }

    void shouldReportMouseButtonsWithShiftAndPosition()
    {
        HostForm host;
        // The marker is 20 by 20 and lies at 10, 10 on the image, so both points used below are
        // inside it. The image has a press handler as well, to show whether the press gets through
        // to it.
        FormReader::read(&host, form("  object Image: TBoardImage\n"
                                     "    OnMouseDown = Mouse\n"
                                     "    object Marker: TBoardHighlight\n"
                                     "      Left = 10\n"
                                     "      Top = 10\n"
                                     "      Width = 20\n"
                                     "      Height = 20\n"
                                     "      CreatePopup = False\n"
                                     "      OnMouseDown = Mouse\n"
                                     "      OnMouseUp = Mouse\n"
                                     "    end\n"
                                     "  end\n"));
        auto *marker = host.findChild<TBoardHighlight *>("Marker");
        QTest::mousePress(marker, Qt::RightButton, Qt::ShiftModifier, QPoint(7, 9));
        QTest::mouseRelease(marker, Qt::RightButton, Qt::ShiftModifier, QPoint(8, 11));
        // The press belongs to the marker: the board image beneath it hears nothing.
        QCOMPARE(host.mouseCalls.size(), 2);
        const MouseCall down = host.mouseCalls.at(0);
        QCOMPARE(down.sender, QStringLiteral("Marker"));
        QCOMPARE(down.button, Controls::mbRight);
        QCOMPARE(down.shift, Controls::ssShift | Controls::ssRight);
        // The position is relative to the marker; measured on the image it would be 17, 19.
        QCOMPARE(QPoint(down.x, down.y), QPoint(7, 9));
        const MouseCall up = host.mouseCalls.at(1);
        QCOMPARE(up.button, Controls::mbRight);
        // On release the right button is already up, so only Shift is left. The conversion gives
        // both sides the same type, which QCOMPARE requires.
        QCOMPARE(up.shift, Controls::TShiftState(Controls::ssShift));
        QCOMPARE(QPoint(up.x, up.y), QPoint(8, 11));
    }

    void shouldBindHandlersHoweverTheyQualifyTheKitsTypes_data()
    {
        QTest::addColumn<QByteArray>("handler");
        QTest::addColumn<bool>("bound");
        QTest::newRow("imported by a using-directive") << QByteArray("Mouse") << true;
        QTest::newRow("qualified") << QByteArray("MouseQualified") << true;
        QTest::newRow("qualified from the global scope") << QByteArray("MouseRooted") << true;
        QTest::newRow("another kit type") << QByteArray("MouseAligned") << false;
    }
    // The bound handlers all end in Mouse(), so the same checks fit each row.
    void shouldBindHandlersHoweverTheyQualifyTheKitsTypes()
    {
        QFETCH(QByteArray, handler);
        QFETCH(bool, bound);

        HostForm host;
        const QByteArray text = form("  object Panel: TRadioPanel\n"
                                     "    OnMouseDown = " +
                                     handler + "\n  end\n");
        // A handler whose parameters do not fit is an error of the description; the event is not
        // just left empty.
        if (!bound) {
            QVERIFY_THROWS_EXCEPTION(FormError, FormReader::read(&host, text));
            return;
        }
        FormReader::read(&host, text);
        auto *panel = host.findChild<TRadioPanel *>("Panel");
        QVERIFY(panel->OnMouseDown());
        // Calls the stored event directly, without a mouse event, so the values must arrive
        // exactly as they are given here.
        panel->OnMouseDown()(panel, Controls::mbMiddle, Controls::ssAlt, 3, 4);
        QCOMPARE(host.mouseCalls.size(), 1);
        QCOMPARE(host.mouseCalls.first().button, Controls::mbMiddle);
        QCOMPARE(host.mouseCalls.first().shift, Controls::TShiftState(Controls::ssAlt));
    }

    void shouldClickBeforeMouseUpAndDoubleClickBeforeSecondMouseDown()
    {
        HostForm host;
        // A new TRadioPanel is hidden, so a panel that has to receive clicks needs Visible = True.
        FormReader::read(&host, form("  object Panel: TRadioPanel\n"
                                     "    Visible = True\n"
                                     "    OnClick = Notify\n"
                                     "    OnDblClick = Notify\n"
                                     "    OnMouseDown = Mouse\n"
                                     "    OnMouseUp = Mouse\n"
                                     "  end\n"));
        auto *panel = host.findChild<TRadioPanel *>("Panel");
        // The handlers from the description record into two separate lists, which cannot show the
        // order between clicks and button events. The lambdas below replace them and share this
        // one list.
        QStringList order;
        panel->setOnClick([&](QObject *) { order << "click"; });
        panel->setOnDblClick([&](QObject *) { order << "double"; });
        panel->setOnMouseDown(
            [&](QObject *, Controls::TMouseButton, Controls::TShiftState shift, int, int) {
                // ssDouble marks the second press of a double click, so the list can tell it from
                // an ordinary press.
                order << (shift.testFlag(Controls::ssDouble) ? "down double" : "down");
            });
        panel->setOnMouseUp([&](QObject *, Controls::TMouseButton, Controls::TShiftState, int,
                                int) { order << "up"; });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Qt's test double click is the second press alone.
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(5, 5));
        // The single click gives down, click, up. The double click then gives double before its
        // own press, and the final release gives up without another click.
        QCOMPARE(order, QStringList({"down", "click", "up", "double", "down double", "up"}));
    }

    void shouldPopUpMenuOfControlOrParent_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("right click on the board image") << QByteArray("Image") << false;
        QTest::newRow("context-menu key on the board image") << QByteArray("Image") << true;
        QTest::newRow("right click on a marker without menu of its own")
            << QByteArray("Marker") << false;
    }

    // The marker has no menu of its own, so its row needs the request to climb to the image, whose
    // menu then opens.
    void shouldPopUpMenuOfControlOrParent()
    {
        QFETCH(QByteArray, target);
        QFETCH(bool, byKey);
        HostForm host;
        FormReader::read(&host, form("  object Menu1: TPopupMenu\n"
                                     "    OnPopup = Notify\n"
                                     "    object Copy1: TMenuItem\n"
                                     "      Caption = '&Copy'\n"
                                     "    end\n"
                                     "  end\n"
                                     "  object Image: TBoardImage\n"
                                     "    PopupMenu = Menu1\n"
                                     "    object Marker: TBoardHighlight\n"
                                     "      CreatePopup = False\n"
                                     "    end\n"
                                     "  end\n"));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto *menu = host.findChild<TPopupMenu *>("Menu1");
        QCOMPARE(menu->count(), 1);
        auto *clicked = host.findChild<QWidget *>(QString::fromLatin1(target));
        // The reason tells the key from the mouse; the position is the same in both cases.
        QContextMenuEvent request(byKey ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                  QPoint(3, 3), clicked->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(clicked, &request);
        // Waits, because the menu need not be open yet when sendEvent() returns.
        QTRY_VERIFY(menu->menu()->isVisible());
        // OnPopup must run exactly once, with the menu itself as the sender.
        QCOMPARE(host.calls, QStringList({"Notify Menu1"}));
        // In the marker row, too, this is the image: the control that owns the menu, not the one
        // that was clicked.
        QCOMPARE(menu->PopupComponent(), host.findChild<QObject *>("Image"));
        // An open popup holds on to mouse and keyboard input, so it is closed before the next row
        // begins.
        menu->menu()->close();
    }

    void shouldEnterAndExitWithFocusInsideThePanel()
    {
        HostForm host;
        // Inner lies in the panel and Outer beside it on the form, so moving the focus between
        // them crosses the panel's border.
        FormReader::read(&host, form("  object Panel: TRadioPanel\n"
                                     "    Visible = True\n"
                                     "    OnEnter = Notify\n"
                                     "    OnExit = Notify\n"
                                     "    object Inner: TEdit\n"
                                     "    end\n"
                                     "  end\n"
                                     "  object Outer: TEdit\n"
                                     "    Top = 150\n"
                                     "  end\n"));
        host.show();
        // Widgets get the keyboard focus only in an active window, so being exposed is not enough
        // here.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // Starts outside the panel, wherever the focus was when the window opened. Entries made on
        // the way are cleared.
        host.findChild<QWidget *>("Outer")->setFocus();
        host.calls.clear();
        host.findChild<QWidget *>("Inner")->setFocus();
        // Focus on a control inside counts as entering the panel, though the panel itself never
        // has the focus.
        QCOMPARE(host.calls, QStringList({"Notify Panel"}));
        host.findChild<QWidget *>("Outer")->setFocus();
        // OnEnter and OnExit are both bound to Notify, so the second entry is the exit.
        QCOMPARE(host.calls, QStringList({"Notify Panel", "Notify Panel"}));
    }

    void shouldLayOutRightToLeftUntilParentBiDiModeHoldsAgain()
    {
        HostForm host;
        FormReader::read(&host, form("  object Panel: TRadioPanel\n"
                                     "    BiDiMode = bdRightToLeft\n"
                                     "  end\n"));
        auto *panel = host.findChild<TRadioPanel *>("Panel");
        QCOMPARE(panel->layoutDirection(), Qt::RightToLeft);
        // The description does not mention ParentBiDiMode, which is true on a new panel. Setting
        // BiDiMode must have switched it off.
        QVERIFY(!panel->ParentBiDiMode());
        // The panel takes the direction of the form again, which is left to right, and BiDiMode
        // follows instead of keeping its old value.
        panel->setParentBiDiMode(true);
        QCOMPARE(panel->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(panel->BiDiMode(), Controls::bdLeftToRight);
    }

    void shouldTakeTabOnlyWithTabStop()
    {
        HostForm host;
        FormReader::read(&host, form("  object Panel: TRadioPanel\n"
                                     "    TabStop = True\n"
                                     "  end\n"));
        auto *panel = host.findChild<TRadioPanel *>("Panel");
        // TabFocus takes the focus by the Tab key alone, so a click on the panel does not move it.
        QCOMPARE(panel->focusPolicy(), Qt::TabFocus);
        panel->setTabStop(false);
        QCOMPARE(panel->focusPolicy(), Qt::NoFocus);
    }

    void shouldLetResizeHandlersChangeTheNewSize()
    {
        HostForm host;
        FormReader::read(&host, form("  object Panel: TRadioPanel\n"
                                     "    Visible = True\n"
                                     "    OnCanResize = CanResize\n"
                                     "    OnConstrainedResize = ConstrainedResize\n"
                                     "    OnResize = Notify\n"
                                     "  end\n"));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto *panel = host.findChild<TRadioPanel *>("Panel");
        // Loading and showing the form may already have called OnResize, so the count starts here.
        host.calls.clear();
        host.widthAnswer = 150;
        // The request is 180 by 60. CanResize() answers 150 for the width and leaves the height
        // alone.
        panel->resize(180, 60);
        QCOMPARE(panel->size(), QSize(150, 60));
        host.maxWidthAnswer = 90;
        // widthAnswer is still 150, but the upper limit of 90 from ConstrainedResize() is the
        // smaller one and wins. The height of 70 passes unchanged.
        panel->resize(200, 70);
        QCOMPARE(panel->size(), QSize(90, 70));
        // OnResize comes once for each resize() call, even though the handlers changed the
        // requested size.
        QCOMPARE(host.calls, QStringList({"Notify Panel", "Notify Panel"}));
    }

    void shouldLayOutAlignedControlsInTheirParent()
    {
        HostForm host;
        // The switch sets no width: alBottom has to stretch it over the panel and keep only its
        // height of 30.
        FormReader::read(&host, form("  object Panel: TRadioPanel\n"
                                     "    Width = 200\n"
                                     "    Height = 100\n"
                                     "    Visible = True\n"
                                     "    object Switch: TBaseAddress\n"
                                     "      Height = 30\n"
                                     "      Align = alBottom\n"
                                     "    end\n"
                                     "  end\n"));
        auto *panel = host.findChild<TRadioPanel *>("Panel");
        auto *control = host.findChild<TBaseAddress *>("Switch");
        // Already holds before the form is shown. The panel is 100 high and the switch 30, so its
        // top lies at 70.
        QCOMPARE(control->geometry(), QRect(0, 70, 200, 30));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        panel->resize(260, 140);
        // The new top is 140 less 30, which is 110, and the width follows the panel to 260.
        QCOMPARE(control->geometry(), QRect(0, 110, 260, 30));
    }
};

OFFSCREEN_TEST_MAIN(tst_SetupCtrls)
#include "tst_setupctrls.moc"
