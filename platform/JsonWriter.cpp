// Streaming writer: every value goes straight into the output. In an object
// whose keys must be sorted, members are written as they come and their places
// noted; while the keys arrive in order (the usual case: records write their
// fields sorted) nothing more happens. Only when a key arrives below an earlier
// one does endObject() reorder that object's members in place, which keeps the
// length, so the places noted by enclosing objects stay valid.
// Frames are kept and reused across objects so deep, wide records do not
// allocate per object.

#include "platform/JsonWriter.h"

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace corvane {

struct JsonWriter::Frame {
    struct Member {
        std::size_t separator; // where its "," (or, first, its line break) starts in the output
        std::size_t body;      // where its key's quote starts
        std::size_t keyOffset; // its key's bytes in `keys`
        std::size_t keyLength;
    };
    bool isObject = false;
    bool empty = true;         // nothing written into it yet
    bool keyPending = false;   // a key was written, its value is due
    bool sorting = false;      // sorted object: members noted in `members`
    bool outOfOrder = false;   // a key arrived below an earlier one
    std::size_t contentStart = 0; // just after the opening brace in the output
    std::vector<Member> members;
    std::size_t memberCount = 0; // used entries of `members` (kept for reuse)
    std::string keys;            // raw key bytes of the members, back to back

    std::string_view keyOf(const Member& m) const { return std::string_view(keys).substr(m.keyOffset, m.keyLength); }
};

namespace {

constexpr char kHex[] = "0123456789abcdef";

[[noreturn]] void misuse(const char* what)
{
    throw std::logic_error(std::string("JsonWriter: ") + what);
}

void appendIndent(std::string& out, std::size_t depth)
{
    out.append(depth * 2, ' ');
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when invalid.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    const std::size_t left = s.size() - i;
    auto cont = [&](std::size_t k) { return (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return left >= 2 && cont(1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (left < 3 || !cont(1) || !cont(2))
            return 0;
        const auto b1 = static_cast<unsigned char>(s[i + 1]);
        if (b0 == 0xE0 && b1 < 0xA0)
            return 0; // overlong
        if (b0 == 0xED && b1 >= 0xA0)
            return 0; // surrogate
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (left < 4 || !cont(1) || !cont(2) || !cont(3))
            return 0;
        const auto b1 = static_cast<unsigned char>(s[i + 1]);
        if (b0 == 0xF0 && b1 < 0x90)
            return 0;
        if (b0 == 0xF4 && b1 >= 0x90)
            return 0;
        return 4;
    }
    return 0;
}

} // namespace

namespace {

// 1 for the ASCII bytes a string literal holds as they are.
constexpr auto kPlainTable = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0x20; c < 0x80; ++c)
        table[c] = 1;
    table['"'] = 0;
    table['\\'] = 0;
    table['/'] = 0;
    return table;
}();

} // namespace

void appendJsonString(std::string& out, std::string_view utf8, bool escapeSlashes)
{
    out.push_back('"');
    const char* const data = utf8.data();
    const std::size_t size = utf8.size();
    std::size_t runStart = 0;
    std::size_t i = 0;
    auto flush = [&] { out.append(data + runStart, i - runStart); };
    while (i < size) {
        // Plain runs are copied in one piece.
        while (i < size && kPlainTable[static_cast<unsigned char>(data[i])])
            ++i;
        if (i == size)
            break;
        const auto c = static_cast<unsigned char>(data[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8SequenceLength(utf8, i);
            if (n != 0) {
                i += n;
                continue;
            }
            // Invalid UTF-8 would make the document unreadable: write U+FFFD.
            flush();
            out.append("\xEF\xBF\xBD");
            runStart = ++i;
            continue;
        }
        flush();
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '/': out.append(escapeSlashes ? "\\/" : "/"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default: {
            const char esc[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out.append(esc, sizeof esc);
        }
        }
        runStart = ++i;
    }
    flush();
    out.push_back('"');
}

JsonWriter::JsonWriter(std::string& out, JsonWriteOptions options)
    : m_out(out), m_options(options)
{
}

JsonWriter::~JsonWriter()
{
    for (Frame* frame : m_frames)
        delete frame;
    for (Frame* frame : m_spare)
        delete frame;
}

void JsonWriter::beforeValue()
{
    if (m_frames.empty()) {
        if (m_topWritten)
            misuse("a second top-level value");
        m_topWritten = true;
        return;
    }
    Frame* frame = m_frames.back();
    if (frame->isObject) {
        if (!frame->keyPending)
            misuse("a value where a key is due");
        frame->keyPending = false;
        return;
    }
    if (!frame->empty)
        m_out.push_back(',');
    frame->empty = false;
    if (m_options.pretty) {
        m_out.push_back('\n');
        appendIndent(m_out, m_frames.size());
    }
}

void JsonWriter::key(std::string_view name)
{
    if (m_frames.empty() || !m_frames.back()->isObject)
        misuse("a key outside an object");
    Frame* frame = m_frames.back();
    if (frame->keyPending)
        misuse("two keys in a row");
    frame->keyPending = true;
    const std::size_t separator = m_out.size();
    if (!frame->empty)
        m_out.push_back(',');
    frame->empty = false;
    if (m_options.pretty) {
        m_out.push_back('\n');
        appendIndent(m_out, m_frames.size());
    }
    if (frame->sorting) {
        if (frame->memberCount > 0 && !frame->outOfOrder
            && name < frame->keyOf(frame->members[frame->memberCount - 1]))
            frame->outOfOrder = true;
        if (frame->memberCount == frame->members.size())
            frame->members.emplace_back();
        frame->members[frame->memberCount++] = {separator, m_out.size(), frame->keys.size(), name.size()};
        frame->keys.append(name);
    }
    appendJsonString(m_out, name, m_options.escapeSlashes);
    m_out.append(m_options.pretty ? " : " : ":");
}

JsonWriter::Frame* JsonWriter::pushFrame(bool isObject)
{
    Frame* frame;
    if (m_spare.empty()) {
        frame = new Frame;
    } else {
        frame = m_spare.back();
        m_spare.pop_back();
    }
    frame->isObject = isObject;
    frame->empty = true;
    frame->keyPending = false;
    frame->sorting = isObject && m_options.sortedKeys;
    frame->outOfOrder = false;
    frame->contentStart = m_out.size();
    frame->memberCount = 0;
    frame->keys.clear();
    m_frames.push_back(frame);
    return frame;
}

void JsonWriter::beginObject()
{
    beforeValue();
    m_out.push_back('{');
    pushFrame(true);
}

// Rewrites the object's members, which fill the output from contentStart, in
// key order (equal keys in the order written). Separators are rebuilt, so the
// length does not change.
void JsonWriter::sortMembers(Frame& frame)
{
    const std::size_t count = frame.memberCount;
    m_order.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        m_order[i] = static_cast<std::uint32_t>(i);
    // string_view compares as unsigned char: UTF-8 byte order.
    std::stable_sort(m_order.begin(), m_order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return frame.keyOf(frame.members[a]) < frame.keyOf(frame.members[b]);
    });
    const std::size_t start = frame.contentStart;
    m_scratch.assign(m_out, start, std::string::npos);
    m_out.resize(start);
    const std::size_t depth = m_frames.size(); // the frame itself is already popped
    for (std::size_t i = 0; i < count; ++i) {
        const Frame::Member& member = frame.members[m_order[i]];
        const std::size_t end =
            m_order[i] + 1 < count ? frame.members[m_order[i] + 1].separator : start + m_scratch.size();
        if (i > 0)
            m_out.push_back(',');
        if (m_options.pretty) {
            m_out.push_back('\n');
            appendIndent(m_out, depth + 1);
        }
        m_out.append(m_scratch, member.body - start, end - member.body);
    }
}

void JsonWriter::endObject()
{
    if (m_frames.empty() || !m_frames.back()->isObject)
        misuse("endObject without beginObject");
    Frame* frame = m_frames.back();
    if (frame->keyPending)
        misuse("endObject after a key without a value");
    m_frames.pop_back();
    m_spare.push_back(frame);
    if (frame->outOfOrder)
        sortMembers(*frame);
    if (m_options.pretty && !frame->empty) {
        m_out.push_back('\n');
        appendIndent(m_out, m_frames.size());
    }
    m_out.push_back('}');
}

void JsonWriter::beginArray()
{
    beforeValue();
    m_out.push_back('[');
    pushFrame(false);
}

void JsonWriter::endArray()
{
    if (m_frames.empty() || m_frames.back()->isObject)
        misuse("endArray without beginArray");
    Frame* frame = m_frames.back();
    m_frames.pop_back();
    m_spare.push_back(frame);
    if (m_options.pretty && !frame->empty) {
        m_out.push_back('\n');
        appendIndent(m_out, m_frames.size());
    }
    m_out.push_back(']');
}

void JsonWriter::beforeScalar()
{
    if (m_frames.empty() && !m_options.fragmentsAllowed)
        misuse("a bare value at the top level");
    beforeValue();
}

void JsonWriter::value(std::string_view text)
{
    beforeScalar();
    appendJsonString(m_out, text, m_options.escapeSlashes);
}

void JsonWriter::value(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    value(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void JsonWriter::value(bool b)
{
    beforeScalar();
    m_out.append(b ? "true" : "false");
}

void JsonWriter::value(std::int64_t v)
{
    beforeScalar();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    m_out.append(buffer, result.ptr);
}

void JsonWriter::value(std::uint64_t v)
{
    beforeScalar();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    m_out.append(buffer, result.ptr);
}

void appendJsonNumber(std::string& out, double v)
{
    if (!std::isfinite(v))
        throw std::domain_error("JsonWriter: NaN and infinity have no JSON form");
    char buffer[64];
    std::to_chars_result result;
    // Integral values below 1e21 are written as plain integers ("3", not "3.0"
    // or "3e0"); larger ones keep the shortest exponent form.
    if (v == std::trunc(v) && std::fabs(v) < 1e21)
        result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, result.ptr);
}

void JsonWriter::value(double v)
{
    if (!std::isfinite(v))
        throw std::domain_error("JsonWriter: NaN and infinity have no JSON form");
    beforeScalar();
    appendJsonNumber(m_out, v);
}

void JsonWriter::null()
{
    beforeScalar();
    m_out.append("null");
}

void JsonWriter::raw(std::string_view json)
{
    beforeValue();
    m_out.append(json);
}

bool JsonWriter::complete() const
{
    return m_frames.empty() && m_topWritten;
}

} // namespace corvane
