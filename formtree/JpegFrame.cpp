// SPDX-License-Identifier: MIT
#include "JpegFrame.h"

#include <cstring>

namespace SetupCtrls {

namespace {

// The decoder's own texts (libjpeg's), for the faults it would otherwise find itself.
const char PrematureEnd[] = "Premature end of JPEG file";

// Pads to two digits, so the byte 0x0A becomes "0x0a".
QString hexByte(uchar byte)
{
    return QStringLiteral("0x%1").arg(byte, 2, 16, QLatin1Char('0'));
}

// Start-of-frame markers fill the range 0xC0 to 0xCF except for three codes that the JPEG standard
// uses otherwise: 0xC4 defines Huffman tables, 0xC8 is reserved and 0xCC sets arithmetic
// conditioning.
bool isStartOfFrame(uchar marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Steps through the file from marker to marker, with m_pos as the shared cursor. problem() drives
// the walk and hands each marker that has a length to segment(), which checks frame and scan
// headers on the way. The bytes are not copied, so the file must outlive the walker, and size()
// has a meaning only after problem() has returned empty.
class Walker
{
public:
    explicit Walker(QByteArrayView file)
        : m_data(reinterpret_cast<const uchar *>(file.data())), m_size(file.size())
    {}

    QString problem()
    {
        if (m_size < 2)
            return QString::fromLatin1(PrematureEnd);
        if (m_data[0] != 0xFF || m_data[1] != 0xD8)
            return QStringLiteral("Not a JPEG file: starts with %1 %2")
                .arg(hexByte(m_data[0]), hexByte(m_data[1]));
        m_pos = 2;
        for (;;) {
            const qsizetype before = m_pos;
            // Anything before the next 0xFF is counted as extraneous, while a run of 0xFF bytes is
            // legal fill in front of a marker and is not counted.
            while (m_pos < m_size && m_data[m_pos] != 0xFF)
                ++m_pos;
            const qsizetype extraneous = m_pos - before;
            while (m_pos < m_size && m_data[m_pos] == 0xFF)
                ++m_pos;
            if (m_pos >= m_size)
                return QString::fromLatin1(PrematureEnd);
            const uchar marker = m_data[m_pos++];
            // Reported only now because the text names the marker. Stray bytes with no marker
            // after them have already been reported as a premature end.
            if (extraneous > 0)
                return QStringLiteral("Corrupt JPEG data: %1 extraneous bytes before marker %2")
                    .arg(extraneous)
                    .arg(hexByte(marker));
            // The end marker is accepted only after a scan header, so a file of nothing but start
            // and end markers holds no image.
            if (marker == 0xD9)
                return m_scanned ? QString() : QStringLiteral("JPEG datastream contains no image");
            if (marker == 0xD8)
                return QStringLiteral("Invalid JPEG file structure: two SOI markers");
            // Restart and temporary markers carry no length.
            if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
                continue;
            if (const QString fault = segment(marker); !fault.isEmpty())
                return fault;
        }
    }

    QSize size() const { return QSize(m_width, m_height); }

private:
    // Big-endian: the bytes 0x01 0x2C give 300. The caller must have checked that both bytes
    // exist.
    int be16(qsizetype at) const { return m_data[at] << 8 | m_data[at + 1]; }

    // The segment of the marker just read; after a scan header, its entropy-coded data too.
    QString segment(uchar marker)
    {
        if (m_pos + 2 > m_size)
            return QString::fromLatin1(PrematureEnd);
        // The length includes its own two bytes, so 2 is the smallest valid value and means an
        // empty segment.
        const int length = be16(m_pos);
        if (length < 2)
            return QStringLiteral("Bogus marker length");
        // With the whole segment known to be present, frame() needs to compare its offsets only
        // with the length.
        if (m_pos + length > m_size)
            return QString::fromLatin1(PrematureEnd);
        if (isStartOfFrame(marker)) {
            if (const QString fault = frame(length); !fault.isEmpty())
                return fault;
        } else if (marker == 0xDA) {
            if (const QString fault = scanHeader(); !fault.isEmpty())
                return fault;
        }
        // The cursor moves only after the header checks, because frame() reads at offsets counted
        // from the length field.
        m_pos += length;
        return marker == 0xDA ? skipEntropyCodedData() : QString();
    }

    QString frame(int length)
    {
        if (m_framed)
            return QStringLiteral("Invalid JPEG file structure: two SOF markers");
        m_framed = true;
        // The fixed part is 8 bytes: length (2), sample precision (1), height (2), width (2) and
        // component count (1).
        if (length < 8)
            return QStringLiteral("Bogus marker length");
        m_height = be16(m_pos + 3);
        m_width = be16(m_pos + 5);
        m_components = m_data[m_pos + 7];
        if (m_width <= 0 || m_height <= 0 || m_components <= 0)
            return QStringLiteral("Empty JPEG image (DNL not supported)");
        // Each component adds 3 bytes, so a frame of three components must be exactly 17 bytes
        // long.
        if (length != 8 + m_components * 3)
            return QStringLiteral("Bogus marker length");
        return {};
    }

    // The header is complete at the first scan: what the decoder then refuses of the image.
    QString scanHeader()
    {
        if (!m_framed)
            return QStringLiteral("Invalid JPEG file structure: SOS before SOF");
        // A progressive file has several scans, but the frame cannot change between them, so it is
        // judged at the first one only.
        if (m_scanned)
            return {};
        m_scanned = true;
        if (m_components == 4)
            return QStringLiteral("CMYK images are not supported");
        if (m_components != 1 && m_components != 3)
            return QStringLiteral("unsupported colour space with %1 components").arg(m_components);
        // Widened before multiplying, since 65535 x 65535 does not fit in an int. An image of 8192
        // x 8192 pixels is exactly at the limit and passes.
        if (qint64(m_width) * m_height > JpegFrame::MaxPixels)
            return QStringLiteral("image of %1 x %2 pixels is too large")
                .arg(m_width)
                .arg(m_height);
        return {};
    }

    // Up to the next marker: a 0xFF in the data is followed by a stuffed zero, and restart
    // markers lie within it.
    QString skipEntropyCodedData()
    {
        for (;;) {
            const void *found = std::memchr(m_data + m_pos, 0xFF, size_t(m_size - m_pos));
            if (!found)
                return QString::fromLatin1(PrematureEnd);
            qsizetype at = static_cast<const uchar *>(found) - m_data;
            // Moves to the last 0xFF of a run, as the byte after that one decides: in FF FF D9 it
            // is D9.
            while (at + 1 < m_size && m_data[at + 1] == 0xFF)
                ++at;
            if (at + 1 >= m_size)
                return QString::fromLatin1(PrematureEnd);
            const uchar next = m_data[at + 1];
            if (next != 0x00 && (next < 0xD0 || next > 0xD7)) {
                // The cursor stays on the 0xFF, so problem() finds the marker there with no
                // extraneous bytes before it.
                m_pos = at;
                return {};
            }
            // Steps over a stuffed zero or a restart marker. This may land exactly on the end of
            // the file, where the next search covers no bytes and reports a premature end.
            m_pos = at + 2;
        }
    }

    const uchar *m_data;
    qsizetype m_size;
    // The next byte to read; while segment() checks a header, it is the position of the length
    // field.
    qsizetype m_pos = 0;
    bool m_framed = false;
    bool m_scanned = false;
    int m_width = 0;
    int m_height = 0;
    int m_components = 0;
};

} // namespace

QString JpegFrame::problem(QByteArrayView file)
{
    if (file.isEmpty())
        return QStringLiteral("no data");
    return Walker(file).problem();
}

QSize JpegFrame::size(QByteArrayView file)
{
    Walker walker(file);
    // The order matters: problem() has to walk the file first, as that is what fills in the width
    // and height returned by size().
    return !file.isEmpty() && walker.problem().isEmpty() ? walker.size() : QSize();
}

} // namespace SetupCtrls
