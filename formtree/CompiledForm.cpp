// SPDX-License-Identifier: MIT
#include "CompiledForm.h"

#include <QtEndian>

#include <bit>
#include <limits>

namespace SetupCtrls {

using namespace FormTree;

namespace {

// A NUL first, which no text description can start with, then the version. The name of the
// source description follows, then the root object.
constexpr char Magic[] = {'\0', 'S', 'C', 'F', '\2'};
constexpr qsizetype MagicSize = sizeof(Magic);

// The least an entry takes, which bounds every count before anything is reserved for it.
constexpr qsizetype NumberSize = 4;
// A line number, the kind byte and at least a length or count: 4 + 1 + 4 = 9 bytes. An empty
// string or binary takes just that; an integer takes 14.
constexpr qsizetype MinValueSize = NumberSize + 1 + NumberSize;
constexpr qsizetype MinPropertySize = 2 * NumberSize + MinValueSize;
// The line, the lengths of the name and the class name, and the counts of properties and children:
// 20 bytes even when all are empty.
constexpr qsizetype MinObjectSize = 5 * NumberSize;

// Puts the tree down depth first, with no padding or field tags, so Reader must take the fields in
// exactly this order. The buffer is moved out at the end: one Writer serves one form.
class Writer
{
public:
    QByteArray write(const ObjectNode &form, const QString &sourceName)
    {
        m_out.append(Magic, MagicSize);
        text(sourceName);
        object(form);
        return std::move(m_out);
    }

private:
    void number(qsizetype n)
    {
        // Lengths, counts and line numbers all pass here, so each must fit 32 unsigned bits.
        Q_ASSERT(n >= 0 && n <= std::numeric_limits<quint32>::max());
        char bytes[NumberSize];
        qToLittleEndian<quint32>(quint32(n), bytes);
        m_out.append(bytes, NumberSize);
    }

    void bytes(QByteArrayView data)
    {
        number(data.size());
        m_out.append(data);
    }

    // UTF-16 units as they are, so a lone surrogate written as a character code survives.
    void text(const QString &string)
    {
        // The length counts UTF-16 units, not bytes: "AB" is stored as 2 and then four bytes.
        number(string.size());
        const qsizetype at = m_out.size();
        m_out.resize(at + 2 * string.size());
        qToLittleEndian<char16_t>(string.utf16(), string.size(), m_out.data() + at);
    }

    void value(const Value &value)
    {
        number(value.line);
        // The enumerator's own number is stored, so renumbering Value::Kind changes the format and
        // needs a new version byte in Magic.
        m_out.append(char(value.kind));
        switch (value.kind) {
        case Value::Ident:
            bytes(value.ident);
            break;
        case Value::Integer: {
            m_out.append(char(value.hex));
            char bits[8];
            qToLittleEndian<qint64>(value.integer, bits);
            m_out.append(bits, sizeof bits);
            break;
        }
        case Value::Float: {
            char bits[8];
            // Storing the bit pattern brings back the very same double, with no rounding through
            // text.
            qToLittleEndian<quint64>(std::bit_cast<quint64>(value.real), bits);
            m_out.append(bits, sizeof bits);
            break;
        }
        case Value::String:
            text(value.string);
            break;
        case Value::Set:
            number(value.set.size());
            for (const QByteArray &item : value.set)
                bytes(item);
            break;
        case Value::List:
            number(value.list.size());
            for (const QString &item : value.list)
                text(item);
            break;
        case Value::Binary:
            bytes(value.binary);
            break;
        }
    }

    void object(const ObjectNode &node)
    {
        number(node.line);
        bytes(node.name);
        bytes(node.className);
        number(qsizetype(node.properties.size()));
        for (const PropertyNode &property : node.properties) {
            number(property.line);
            bytes(property.path);
            value(property.value);
        }
        number(qsizetype(node.children.size()));
        for (const ObjectNode &child : node.children)
            object(child);
    }

    QByteArray m_out;
};

// Walks the data once from front to back. Every byte is taken through take(), which keeps m_pos
// within the data. The data is held by reference and must outlive the reader.
class Reader
{
public:
    Reader(const QByteArray &data, bool inPlace) : m_data(data), m_inPlace(inPlace) {}

    QString sourceName()
    {
        m_pos = MagicSize;
        return text();
    }

    ObjectNode read()
    {
        // Read only to move the position past the name to the root object.
        sourceName();
        ObjectNode form = object(1);
        // Bytes left over after the root object count as damage too.
        if (m_pos != m_data.size())
            damaged();
        return form;
    }

private:
    [[noreturn]] void damaged() const
    {
        // Reports the last line number read, which is the closest known place to the damage; it is
        // 0 before the root's line.
        fail(m_line, QStringLiteral("the compiled form description is damaged"));
    }

    const char *take(qsizetype size)
    {
        // Compared with what remains, not by adding to m_pos, so a huge size cannot overflow the
        // sum.
        if (size > m_data.size() - m_pos)
            damaged();
        const char *at = m_data.constData() + m_pos;
        m_pos += size;
        return at;
    }

    quint32 number() { return qFromLittleEndian<quint32>(take(NumberSize)); }

    int line()
    {
        const quint32 line = number();
        if (line > quint32(std::numeric_limits<int>::max()))
            damaged();
        m_line = int(line);
        return m_line;
    }

    // A count of entries, each at least entrySize bytes, that the rest of the data can hold.
    qsizetype count(qsizetype entrySize)
    {
        const qsizetype count = number();
        // With 40 bytes left and entries of at least 20, a count of 2 passes and 3 is damage.
        // Dividing avoids an overflowing product.
        if (count > (m_data.size() - m_pos) / entrySize)
            damaged();
        return count;
    }

    QByteArray bytes()
    {
        const qsizetype size = number();
        return QByteArray(take(size), size);
    }

    // Names stay copies: a raw array ends without the NUL the meta-object lookups rely on.
    QByteArray binary()
    {
        const qsizetype size = number();
        const char *at = take(size);
        // In place, the result points into the data without owning it, so the caller must keep the
        // data alive and unchanged while the tree uses it.
        return m_inPlace ? QByteArray::fromRawData(at, size) : QByteArray(at, size);
    }

    QString text()
    {
        // Checked at two bytes a unit before the string is allocated, so a false length cannot ask
        // for more memory than the data justifies.
        const qsizetype size = count(2);
        QString string(size, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(take(2 * size), size, string.data());
        return string;
    }

    Value value()
    {
        Value value;
        value.line = line();
        // Through quint8, so a byte above 127 does not turn negative where char is signed.
        const int kind = quint8(*take(1));
        switch (kind) {
        case Value::Ident:
            value.ident = bytes();
            break;
        case Value::Integer:
            value.hex = *take(1) != 0;
            value.integer = qFromLittleEndian<qint64>(take(8));
            break;
        case Value::Float:
            value.real = std::bit_cast<double>(qFromLittleEndian<quint64>(take(8)));
            break;
        case Value::String:
            value.string = text();
            break;
        case Value::Set:
            for (qsizetype i = count(NumberSize); i > 0; --i)
                value.set.append(bytes());
            break;
        case Value::List:
            for (qsizetype i = count(NumberSize); i > 0; --i)
                value.list.append(text());
            break;
        case Value::Binary:
            value.binary = binary();
            break;
        default:
            damaged();
        }
        // Cast only once the switch has accepted the number.
        value.kind = Value::Kind(kind);
        return value;
    }

    ObjectNode object(int depth)
    {
        ObjectNode node;
        node.line = line();
        // The root has depth 1. The check comes before the children are read, so it bounds the
        // recursion and with it the stack.
        if (depth > MaxDepth)
            fail(node.line, QStringLiteral("objects nested too deeply"));
        // Counted over the whole tree, not per parent.
        if (++m_objects > MaxObjects)
            fail(node.line, QStringLiteral("too many objects"));
        node.name = bytes();
        node.className = bytes();
        node.properties.resize(count(MinPropertySize));
        for (PropertyNode &property : node.properties) {
            property.line = line();
            property.path = bytes();
            property.value = value();
        }
        const qsizetype children = count(MinObjectSize);
        node.children.reserve(children);
        for (qsizetype i = 0; i < children; ++i)
            node.children.push_back(object(depth + 1));
        return node;
    }

    const QByteArray &m_data;
    const bool m_inPlace;
    qsizetype m_pos = 0;
    int m_line = 0;
    int m_objects = 0;
};

} // namespace

bool CompiledForm::isCompiled(QByteArrayView data)
{
    // The version byte is part of the comparison, so data of another version is not taken as
    // compiled.
    return data.startsWith(QByteArrayView(Magic, MagicSize));
}

QByteArray CompiledForm::write(const ObjectNode &form, const QString &sourceName)
{
    return Writer().write(form, sourceName);
}

QString CompiledForm::sourceName(const QByteArray &data)
{
    Q_ASSERT(isCompiled(data));
    return Reader(data, false).sourceName();
}

ObjectNode CompiledForm::read(const QByteArray &data, bool inPlace)
{
    Q_ASSERT(isCompiled(data));
    return Reader(data, inPlace).read();
}

} // namespace SetupCtrls
