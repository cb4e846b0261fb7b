#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace sugarvane {

/// Finds the texts of the device's language.
class LanguageHelp final : public Component {
public:
    static inline thread_local Handle<LanguageHelp> Instance;

    /// From a language code ("fr", "pt_BR", "zh-Hant") to its file under "rategame/languages/":
    /// "values-fr/strings". A language without a translation gets the English "values/strings".
    static std::string ConvertToLangugeFileName(std::string_view language);

    void OnCreate() override;
};

}  // namespace sugarvane
