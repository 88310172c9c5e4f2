#pragma once
// The one form of every failure that a user or the host sees: a domain, a code
// inside that domain, the exact text to show and, for the few failures that
// carry one to the host, a diagnostic code ("errorCode"). Callers branch on
// the domain and code, never on the text.
//
// Every failure type of ours derives from Error, and only adds named
// constructors and typed views of its domain and code, never data of its own,
// so a copy as Error loses nothing: a system call's failure is domain "POSIX"
// with its errno as the code, a failed durable step names the step in its
// domain. A completion receives a Result<T>. Only what is not ours (the
// standard library's, a hook's) arrives as some other exception; Error::from
// gives it the unclassified domain with its own text.
//
// Header only, with no Qt, so the native process and the addon share it.
// Values only; any thread.

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace corvane {

// The text of a failure that carries no description of its own.
inline constexpr std::string_view kUnknownFailureText = "未知错误";

// The domain of a failure that was not one of ours when it was caught.
inline constexpr std::string_view kUnclassifiedErrorDomain = "Unclassified";

class Error : public std::exception {
public:
    Error(std::string domain, int code, std::string text, std::string diagnosticCode = {})
        : m_domain(std::move(domain)), m_code(code), m_text(std::move(text)),
          m_diagnosticCode(std::move(diagnosticCode))
    {
    }

    const std::string& domain() const { return m_domain; }
    int code() const { return m_code; }
    const std::string& text() const { return m_text; }
    // "" when the failure carries none.
    const std::string& diagnosticCode() const { return m_diagnosticCode; }
    bool is(std::string_view domain, int code) const { return m_domain == domain && m_code == code; }
    bool operator==(const Error& other) const
    {
        return m_domain == other.m_domain && m_code == other.m_code && m_text == other.m_text
            && m_diagnosticCode == other.m_diagnosticCode;
    }
    const char* what() const noexcept override { return m_text.c_str(); }

    // The failure held by error as an Error: an Error as it is; anything else
    // in the unclassified domain, code 0, with its description.
    static Error from(const std::exception_ptr& error);

private:
    std::string m_domain;
    int m_code;
    std::string m_text;
    std::string m_diagnosticCode;
};

// The text of any failure: what() of a standard exception (an Error's text),
// kUnknownFailureText for anything else or for no failure at all.
inline std::string describeFailure(const std::exception& error)
{
    return error.what();
}

inline std::string describeFailure(const std::exception_ptr& error)
{
    if (!error)
        return std::string(kUnknownFailureText);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return std::string(kUnknownFailureText);
    }
}

inline Error Error::from(const std::exception_ptr& error)
{
    if (!error)
        return Error(std::string(kUnclassifiedErrorDomain), 0, std::string(kUnknownFailureText));
    try {
        std::rethrow_exception(error);
    } catch (const Error& failure) {
        return failure;
    } catch (...) {
        return Error(std::string(kUnclassifiedErrorDomain), 0, describeFailure(std::current_exception()));
    }
}

// A value or the Error that took its place; what an asynchronous completion
// receives. Reading the value of a failed result throws its Error.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() &
    {
        requireValue();
        return std::get<0>(m_state);
    }
    const T& value() const&
    {
        requireValue();
        return std::get<0>(m_state);
    }
    T&& value() &&
    {
        requireValue();
        return std::get<0>(std::move(m_state));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    // Only on a failed result.
    const Error& error() const { return std::get<1>(m_state); }

private:
    void requireValue() const
    {
        if (!ok())
            throw std::get<1>(m_state);
    }

    std::variant<T, Error> m_state;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }
    // Throws the Error of a failed result.
    void value() const
    {
        if (m_error)
            throw *m_error;
    }
    // Only on a failed result.
    const Error& error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

// Runs body and gives its value, or the failure it threw as an Error.
template <typename F>
auto resultOf(F&& body) -> Result<std::invoke_result_t<F>>
{
    using T = std::invoke_result_t<F>;
    try {
        if constexpr (std::is_void_v<T>) {
            std::forward<F>(body)();
            return {};
        } else {
            return Result<T>(std::forward<F>(body)());
        }
    } catch (...) {
        return Error::from(std::current_exception());
    }
}

} // namespace corvane
