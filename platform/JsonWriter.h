#pragma once
// Streaming JSON writer: records write themselves straight into a byte string,
// with no intermediate document. Options mirror the encoders the formats were
// defined with, so the bytes (and therefore digests) match exactly.
//
// Any thread; one writer per output. Misuse (a value where a key is due, an
// unbalanced end, a bare top-level value without fragmentsAllowed) is a
// programming error and throws std::logic_error.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QString;

namespace corvane {

struct JsonWriteOptions {
    bool sortedKeys = false;      // object keys by UTF-8 byte order, else the order written
    bool escapeSlashes = true;    // "/" as "\/" (the platform encoder's default)
    bool pretty = false;          // two-space indent, "key" : value
    bool fragmentsAllowed = false; // a bare scalar at the top level
};

class JsonWriter {
public:
    explicit JsonWriter(std::string& out, JsonWriteOptions options = {});
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);

    void value(std::string_view text);   // UTF-8; non-ASCII is written as is
    void value(const char* text) { value(std::string_view(text)); }
    void value(const std::string& text) { value(std::string_view(text)); }
    void value(const QString& text);
    void value(bool b);
    void value(int v) { value(static_cast<std::int64_t>(v)); }
    void value(unsigned v) { value(static_cast<std::uint64_t>(v)); }
    void value(std::int64_t v);
    void value(std::uint64_t v);
    // Shortest form that reads back to the same value; integral values below
    // 1e21 without fraction or exponent ("3", "100000000000000000000").
    // NaN and infinity throw std::domain_error.
    void value(double v);
    // Other integer types (long long, char16_t ...) as signed or unsigned 64-bit.
    template <std::integral T>
    void value(T v)
    {
        if constexpr (std::is_signed_v<T>)
            value(static_cast<std::int64_t>(v));
        else
            value(static_cast<std::uint64_t>(v));
    }
    void null();
    // Pre-encoded JSON, inserted verbatim (must itself be valid JSON).
    void raw(std::string_view json);

    // key() followed by value().
    template <typename T>
    void field(std::string_view name, const T& v) { key(name); value(v); }

    const JsonWriteOptions& options() const { return m_options; }
    // True once one whole top-level value has been written.
    bool complete() const;

private:
    struct Frame;
    void beforeValue();
    void beforeScalar();
    Frame* pushFrame(bool isObject);
    void sortMembers(Frame& frame);

    std::string& m_out;
    JsonWriteOptions m_options;
    std::vector<Frame*> m_frames; // open containers, innermost last (owned)
    std::vector<Frame*> m_spare;  // closed frames kept for reuse (owned)
    std::string m_scratch;        // an object's bytes while its members are reordered
    std::vector<std::uint32_t> m_order;
    bool m_topWritten = false;
};

// Writes text as a JSON string literal (with quotes) using the given options.
// Invalid UTF-8 bytes are written as U+FFFD so the output stays readable.
void appendJsonString(std::string& out, std::string_view utf8, bool escapeSlashes);
// Writes a finite double as value(double) does; throws std::domain_error otherwise.
void appendJsonNumber(std::string& out, double v);

} // namespace corvane
