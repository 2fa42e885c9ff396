// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errornumber.h"
#include "numbertext.h"

#include <string>
#include <string_view>
#include <utility>

namespace zelmora {

enum class Scale { Celsius, Fahrenheit };

[[nodiscard]] constexpr Scale otherScale(Scale scale)
{
    return scale == Scale::Celsius ? Scale::Fahrenheit : Scale::Celsius;
}

// Where a conversion stopped: reading the source text, or a step of the
// formula. (Writing a finite result cannot fail.)
enum class ConversionStage { Reading, Formula };

// What one press of an arrow gives: the other field's new text, or the error
// and the stage that raised it. A failure always says where it happened.
class ConversionResult {
public:
    [[nodiscard]] static ConversionResult written(std::u16string text) noexcept
    {
        return {std::move(text), ErrorNumber::None, ConversionStage::Reading};
    }
    // `error` is not None.
    [[nodiscard]] static ConversionResult failed(ConversionStage stage, ErrorNumber error) noexcept
    {
        return {{}, error, stage};
    }

    [[nodiscard]] bool ok() const noexcept { return m_error == ErrorNumber::None; }
    // The other field's new text; empty after a failure.
    [[nodiscard]] const std::u16string &text() const noexcept { return m_text; }
    [[nodiscard]] ErrorNumber error() const noexcept { return m_error; }
    // Meaningful only after a failure.
    [[nodiscard]] ConversionStage failedStage() const noexcept { return m_failedStage; }

private:
    ConversionResult(std::u16string text, ErrorNumber error, ConversionStage stage) noexcept
        : m_text(std::move(text)), m_error(error), m_failedStage(stage)
    {
    }

    std::u16string m_text;
    ErrorNumber m_error;
    ConversionStage m_failedStage;
};

// One press of an arrow without the window: reads `sourceText` as a reading
// on the `from` scale and writes the same temperature on the other scale.
// Throws nothing but std::bad_alloc (for the returned text).
[[nodiscard]] ConversionResult convertReading(
    std::u16string_view sourceText, Scale from, const NumberSymbols &symbols);

} // namespace zelmora
