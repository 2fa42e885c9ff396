// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errornumber.h"
#include "numbertext.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace zelmora {

enum class Scale { Celsius, Fahrenheit };

[[nodiscard]] constexpr Scale otherScale(Scale scale)
{
    return scale == Scale::Celsius ? Scale::Fahrenheit : Scale::Celsius;
}

// Where a conversion stopped: reading the source text, or a step of the
// formula. Writing the result cannot fail (numberToText).
enum class ConversionStage { Reading, Formula };

// Why a press gave no text: the stage that failed and its error (never None).
struct ConversionFailure {
    ConversionStage stage;
    ErrorNumber error;
};

// What one press of an arrow gives: the other field's new text, or a
// failure, which always says where it happened. A written text has no stage.
class ConversionResult {
public:
    [[nodiscard]] static ConversionResult written(std::u16string text) noexcept
    {
        return {std::in_place_index<0>, std::move(text)};
    }
    // `error` is not None.
    [[nodiscard]] static ConversionResult failed(ConversionStage stage, ErrorNumber error) noexcept
    {
        return {std::in_place_index<1>, ConversionFailure {stage, error}};
    }

    [[nodiscard]] bool ok() const noexcept { return m_outcome.index() == 0; }
    // The other field's new text; empty after a failure.
    [[nodiscard]] const std::u16string &text() const noexcept
    {
        static const std::u16string none;
        const auto *text = std::get_if<std::u16string>(&m_outcome);
        return text != nullptr ? *text : none;
    }
    // None when a text was written.
    [[nodiscard]] ErrorNumber error() const noexcept
    {
        const auto *failure = std::get_if<ConversionFailure>(&m_outcome);
        return failure != nullptr ? failure->error : ErrorNumber::None;
    }
    // The stage that failed; none when a text was written.
    [[nodiscard]] std::optional<ConversionStage> failedStage() const noexcept
    {
        const auto *failure = std::get_if<ConversionFailure>(&m_outcome);
        return failure != nullptr ? std::optional(failure->stage) : std::nullopt;
    }

private:
    template<std::size_t index, typename Outcome>
    ConversionResult(std::in_place_index_t<index> which, Outcome &&outcome) noexcept
        : m_outcome(which, std::forward<Outcome>(outcome))
    {
    }

    std::variant<std::u16string, ConversionFailure> m_outcome;
};

// One press of an arrow without the window: reads `sourceText` as a reading
// on the `from` scale and writes the same temperature on the other scale.
// Throws nothing but std::bad_alloc (for the returned text).
[[nodiscard]] ConversionResult convertReading(
    std::u16string_view sourceText, Scale from, const NumberSymbols &symbols);

} // namespace zelmora
