#pragma once

#include <memory>

#include "engine/ports/typesetter.h"

namespace sugarvane {

/// Shaping, direction, wrapping and font fallback by Pango. No font is touched before the first
/// text is asked for, so a game that nobody watches pays nothing.
class PangoTypesetter : public Typesetter {
public:
    PangoTypesetter();
    ~PangoTypesetter() override;

    TextBlock Set(const TextOrder& order) override;

    /// How many letters of the last text set no font has: each shows as a box.
    int MissingLetters() const;

private:
    class Workshop;

    std::unique_ptr<Workshop> workshop_;
};

}  // namespace sugarvane
