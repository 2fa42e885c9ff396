/*
 * Maps each error number to a fixed English description and builds the exception that carries
 * both.
 */
#include "conversionerror.h"

namespace zelmora {

const char *errorDescription(ErrorNumber number) noexcept
{
    switch (number) {
    case ErrorNumber::Overflow:
        return "Overflow";
    case ErrorNumber::TypeMismatch:
        return "Type mismatch";
    }
    return "Unknown error";
}

ConversionError::ConversionError(ErrorNumber number)
    : std::runtime_error(errorDescription(number)), m_number(number)
{
}

} // namespace zelmora
