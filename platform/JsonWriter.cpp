// Streaming writer. Values go straight into the output, except inside an object
// whose keys must be sorted: there each member's bytes are kept in a buffer of
// their own until endObject(), which sorts the members and writes them out.
// Frames are kept and reused across objects so deep, wide records do not
// allocate per object.

#include "platform/JsonWriter.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace corvane {

struct JsonWriter::Frame {
    bool isObject = false;
    bool empty = true;         // nothing written into it yet
    bool keyPending = false;   // a key was written, its value is due
    bool buffered = false;     // sorted object: members kept in `members`
    std::vector<std::pair<std::string, std::string>> members; // key, value bytes
    std::size_t memberCount = 0; // used entries of `members` (kept for reuse)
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

void appendJsonString(std::string& out, std::string_view utf8, bool escapeSlashes)
{
    out.push_back('"');
    std::size_t runStart = 0;
    std::size_t i = 0;
    auto flush = [&] { out.append(utf8.data() + runStart, i - runStart); };
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\' && c != '/') {
            ++i;
            continue;
        }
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

std::string& JsonWriter::sink()
{
    // The innermost buffered object collects everything below it.
    for (std::size_t i = m_frames.size(); i-- > 0;) {
        Frame* frame = m_frames[i];
        if (frame->buffered)
            return frame->members[frame->memberCount - 1].second;
    }
    return m_out;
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
    std::string& out = sink();
    if (!frame->empty)
        out.push_back(',');
    frame->empty = false;
    if (m_options.pretty) {
        out.push_back('\n');
        appendIndent(out, m_frames.size());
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
    if (frame->buffered) {
        frame->empty = false;
        if (frame->memberCount == frame->members.size())
            frame->members.emplace_back();
        auto& member = frame->members[frame->memberCount++];
        member.first.assign(name);
        member.second.clear();
        return;
    }
    std::string& out = sink();
    if (!frame->empty)
        out.push_back(',');
    frame->empty = false;
    if (m_options.pretty) {
        out.push_back('\n');
        appendIndent(out, m_frames.size());
    }
    appendJsonString(out, name, m_options.escapeSlashes);
    out.append(m_options.pretty ? " : " : ":");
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
    frame->buffered = isObject && m_options.sortedKeys;
    frame->memberCount = 0;
    m_frames.push_back(frame);
    return frame;
}

void JsonWriter::beginObject()
{
    beforeValue();
    sink().push_back('{');
    pushFrame(true);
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
    const std::size_t depth = m_frames.size();
    std::string& out = sink();
    if (frame->buffered && frame->memberCount > 0) {
        auto begin = frame->members.begin();
        auto end = begin + static_cast<std::ptrdiff_t>(frame->memberCount);
        // std::string compares as unsigned char: UTF-8 byte order.
        std::stable_sort(begin, end, [](const auto& a, const auto& b) { return a.first < b.first; });
        bool first = true;
        for (auto it = begin; it != end; ++it) {
            if (!first)
                out.push_back(',');
            first = false;
            if (m_options.pretty) {
                out.push_back('\n');
                appendIndent(out, depth + 1);
            }
            appendJsonString(out, it->first, m_options.escapeSlashes);
            out.append(m_options.pretty ? " : " : ":");
            out.append(it->second);
        }
    }
    if (m_options.pretty && !frame->empty) {
        out.push_back('\n');
        appendIndent(out, depth);
    }
    out.push_back('}');
}

void JsonWriter::beginArray()
{
    beforeValue();
    sink().push_back('[');
    pushFrame(false);
}

void JsonWriter::endArray()
{
    if (m_frames.empty() || m_frames.back()->isObject)
        misuse("endArray without beginArray");
    Frame* frame = m_frames.back();
    m_frames.pop_back();
    m_spare.push_back(frame);
    std::string& out = sink();
    if (m_options.pretty && !frame->empty) {
        out.push_back('\n');
        appendIndent(out, m_frames.size());
    }
    out.push_back(']');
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
    appendJsonString(sink(), text, m_options.escapeSlashes);
}

void JsonWriter::value(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    value(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void JsonWriter::value(bool b)
{
    beforeScalar();
    sink().append(b ? "true" : "false");
}

void JsonWriter::value(std::int64_t v)
{
    beforeScalar();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    sink().append(buffer, result.ptr);
}

void JsonWriter::value(std::uint64_t v)
{
    beforeScalar();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    sink().append(buffer, result.ptr);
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
    appendJsonNumber(sink(), v);
}

void JsonWriter::null()
{
    beforeScalar();
    sink().append("null");
}

void JsonWriter::raw(std::string_view json)
{
    beforeValue();
    sink().append(json);
}

bool JsonWriter::complete() const
{
    return m_frames.empty() && m_topWritten;
}

} // namespace corvane
