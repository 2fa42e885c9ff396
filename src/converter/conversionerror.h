#pragma once

#include <stdexcept>

namespace zelmora {

// The two errors a conversion can raise, numbered as users of this kind of
// program know them.
enum class ErrorNumber : int {
    Overflow = 6,      // a number beyond the range of a double
    TypeMismatch = 13, // a text that is not a number
};

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(ErrorNumber number);

    [[nodiscard]] ErrorNumber errorNumber() const noexcept { return m_number; }
    [[nodiscard]] int number() const noexcept { return static_cast<int>(m_number); }
    [[nodiscard]] const char *description() const noexcept { return what(); }

private:
    ErrorNumber m_number;
};

[[nodiscard]] const char *errorDescription(ErrorNumber number) noexcept;

} // namespace zelmora
