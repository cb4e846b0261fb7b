/*
 * Plays the part of Facebook's login and graph calls on this device, with a session made from a
 * typed name. Init loads a saved session; a login either answers from the current session or opens
 * a sheet, and CloseSheet stores the accepted name and answers the waiting handler. GraphGet works
 * from the same session. Results reach their handlers through Later, on the next frame, so a
 * handler does not run inside the call that it was passed to.
 */
#include "platform/facebook_stand_in.h"

#include <array>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>
#include <pango/pangocairo.h>
#include <nlohmann/json.hpp>

#include "core/kit.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ports/storage.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "platform/cairo_surface.h"
#include "platform/owned.h"
#include "platform/stand_in_sheet.h"

namespace sugarvane {
namespace {

using GText = Owned<char, g_free>;
using Layout = Owned<PangoLayout, g_object_unref>;
using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;

/// Badge colours: darker sweets, so that white letters read on all of them.
constexpr std::array<std::uint32_t, 8> kBadgeColours{0xd6336c, 0x7048e8, 0x1c7ed6, 0x0c8599,
                                                     0x2b8a3e, 0xe8590c, 0xa61e4d, 0x5c940d};

/// FNV-1a: the same on every machine, which is the point.
std::uint64_t StableHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char letter : text) {
        // Without the cast, a machine whose char is signed would widen byte 0xC3 with all its
        // upper bits set, and an accented name would get a different id there. The multiplication
        // wraps at 64 bits.
        hash ^= static_cast<unsigned char>(letter);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string FoldCase(std::string_view text) {
    return GText(g_utf8_casefold(text.data(), gssize(text.size()))).get();
}

/// The first letter of the first word and of the last, in capitals: "Ann Lee" gives "AL".
std::string InitialsOf(std::string_view name) {
    std::vector<std::string_view> words;
    for (const std::string_view word : Split(Trim(name), ' ')) {
        if (!Trim(word).empty()) words.push_back(Trim(word));
    }
    if (words.empty()) return "?";
    std::string initials;
    for (const std::string_view word : {words.front(), words.back()}) {
        const char* start = word.data();
        // GLib can give null when the word ends with this letter; the word's own end is taken
        // then.
        const char* next = g_utf8_find_next_char(start, start + word.size());
        initials.append(start, next ? next : start + word.size());
        if (words.size() == 1) break;
    }
    return GText(g_utf8_strup(initials.data(), gssize(initials.size()))).get();
}

/// A name that a player typed, fit to be one: valid UTF-8 without blanks at its ends.
std::string CleanName(std::string_view typed) {
    // Bytes that are not UTF-8 are replaced, since case folding, Pango and the JSON writer want
    // valid text. A name of blanks comes out empty, which the callers treat as no name.
    GText valid(g_utf8_make_valid(typed.data(), gssize(typed.size())));
    return std::string(Trim(valid.get()));
}

}  // namespace

std::string FacebookStandIn::IdForName(std::string_view name) {
    // 15 digits, never starting with 0, like the ids of the real thing.
    constexpr std::uint64_t kSmallest = 100'000'000'000'000;
    // Case and outer blanks do not count, so " ann" and "ANN" share one id. The remainder is below
    // 900,000,000,000,000, which keeps the sum between 100,000,000,000,000 and
    // 999,999,999,999,999.
    return std::to_string(kSmallest + StableHash(FoldCase(Trim(name))) % (9 * kSmallest));
}

Sprite FacebookStandIn::BadgeFor(std::string_view id, std::string_view name) {
    Bitmap bitmap = BlankBitmap(Vec2{kPictureSide});
    {
        const CairoSurface surface = SurfaceOn(bitmap);
        const CairoContext context(cairo_create(surface.get()));
        cairo_t* cairo = context.get();
        const Color colour = Color::Hex(kBadgeColours[StableHash(id) % kBadgeColours.size()]);
        constexpr double kMiddle = kPictureSide / 2.0;
        // The rim is 6 wide on a circle 4 short of the edge, so it ends 1 pixel inside the bitmap.
        cairo_arc(cairo, kMiddle, kMiddle, kMiddle - 4, 0, 2 * M_PI);
        cairo_set_source_rgb(cairo, colour.r, colour.g, colour.b);
        cairo_fill_preserve(cairo);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_set_line_width(cairo, 6);
        cairo_stroke(cairo);

        const Layout layout(pango_cairo_create_layout(cairo));
        const FontDescription font(pango_font_description_from_string("Dosis Ultra-Bold"));
        pango_font_description_set_absolute_size(font.get(), 54 * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        const std::string initials = InitialsOf(name);
        pango_layout_set_text(layout.get(), initials.data(), int(initials.size()));
        PangoRectangle ink{};
        pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
        // Centres the visible ink rather than the line box. With ink.x at 3 and a width of 50, the
        // text starts 28 left of the middle, and its ink runs from 25 left of it to 25 right.
        cairo_move_to(cairo, kMiddle - ink.x - ink.width / 2.0, kMiddle - ink.y - ink.height / 2.0);
        pango_cairo_layout_path(cairo, layout.get());
        cairo_set_source_rgba(cairo, 0.2, 0.05, 0.1, 0.45);
        cairo_set_line_width(cairo, 5);
        // The outline goes first and the fill then covers its inner half, which leaves 2.5 of its
        // 5 pixels around the letters.
        cairo_stroke_preserve(cairo);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_fill(cairo);
        // The drawing has to be in the pixels, and the surface gone, before the bitmap is moved
        // out below.
        cairo_surface_flush(surface.get());
    }
    return std::make_shared<Picture>(std::move(bitmap));
}

void FacebookStandIn::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
    onHide_ = std::move(onHide);
    // The session is loaded before initialized_ is set, and the callback comes last, so it finds
    // both in place.
    StartRoutine(Later([this, onInitComplete = std::move(onInitComplete)] {
        LoadSession();
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    }));
}

void FacebookStandIn::LogInWithReadPermissions(std::vector<std::string> /*permissions*/,
                                               LoginHandler onResult) {
    if (waitingLogin_) {
        // One sheet at a time: a second login while it is open is turned down.
        StartRoutine(Later([onResult = std::move(onResult)] {
            if (onResult)
                onResult(
                    {.cancelled = true, .rawResult = {}, .error = "A login is already under way"});
        }));
        return;
    }
    // Set first because CloseSheet takes the handler from here. With a session there is no sheet
    // to fill in, and CloseSheet goes straight to the answer.
    waitingLogin_ = std::move(onResult);
    if (session_) {
        CloseSheet(true);
    } else {
        OpenSheet();
    }
}

void FacebookStandIn::LogOut() {
    session_.reset();
    picture_ = nullptr;
    world().storage().Remove(kSessionFile);
}

std::optional<std::string> FacebookStandIn::AccessTokenUserId() const {
    if (!session_) return {};
    return session_->id;
}

void FacebookStandIn::GraphGet(std::string query, GraphHandler onResult) {
    // The result is settled now and delivered a frame later, so a LogOut in between does not
    // change it. `/me?fields=name` is matched as `/me`. The list of friends is empty with or
    // without a login.
    FacebookGraphResult result;
    const std::string_view path = std::string_view(query).substr(0, query.find('?'));
    if (path == "/me/friends") {
        result.rawResult = R"({"data": []})";
    } else if (!session_) {
        result.error = "No one is logged in";
    } else if (path == "/me") {
        result.rawResult = nlohmann::json{{"id", session_->id}, {"name", session_->name}}.dump();
    } else if (path == fmt::format("/{}/picture", session_->id)) {
        if (!picture_) picture_ = BadgeFor(session_->id, session_->name);
        result.texture = picture_;
    } else {
        result.error = fmt::format("This stand-in cannot answer {}", path);
    }
    StartRoutine(Later([onResult = std::move(onResult), result = std::move(result)] {
        if (onResult) onResult(result);
    }));
}

// `work` is taken by value, so that it lives in the coroutine's own frame while that is suspended.
Routine FacebookStandIn::Later(std::function<void()> work) {
    co_await NextFrame{};
    work();
}

void FacebookStandIn::LoadSession() {
    const FileContents file = world().storage().Read(kSessionFile);
    if (!file) return;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // is turned away below.
    const nlohmann::json saved = nlohmann::json::parse(file.bytes, nullptr, false);
    if (!saved.is_object() || !saved.contains("name") || !saved["name"].is_string()) {
        Log::Warning("{} holds no session, and is ignored", kSessionFile);
        return;
    }
    // The id follows from the name, whatever the file says: a name is what the player chose.
    const std::string name = CleanName(saved["name"].get<std::string>());
    if (!name.empty()) session_ = Session{IdForName(name), name};
}

void FacebookStandIn::OpenSheet() {
    Object& panel = sheet_.Open(object(), "FacebookSheet", "FacebookLogin", "Facebook", {640, 620});
    Kit::AddLabel(panel, "Words", {0, 140}, {540, 160},
                  "This is a local stand-in for Facebook. It asks only for a name, never a "
                  "password, and nothing leaves this device.",
                  Kit::Paragraph(30));
    InputField& field = Kit::AddInputField(panel, "FacebookName", {0, -10}, 520, "Your name");
    nameField_ = field;
    Kit::AddButton(panel, "FacebookCancel", {-140, -200}, "Cancel", Kit::Flavour::Pink, {250, 104})
        .onClick.Connect(*this, [this] { CloseSheet(false); });
    Kit::AddButton(panel, "FacebookOk", {140, -200}, "OK", Kit::Flavour::Green, {250, 104})
        .onClick.Connect(*this, [this] {
            // A blank name leaves the sheet open, so OK has no effect until there is a name to
            // use.
            const InputField* name = nameField_.IfLiving();
            if (name && !CleanName(name->text()).empty()) CloseSheet(true);
        });
    if (onHide_) onHide_(true);
}

// Reached from Cancel, from OK, and from a login that finds a session, when there is no sheet to
// close. The field is read before sheet_.Close(), and a new name drops the cached badge, which
// shows the former initials.
void FacebookStandIn::CloseSheet(bool accepted) {
    if (sheet_.IsOpen()) {
        if (const InputField* field = nameField_.IfLiving(); field && accepted) {
            const std::string name = CleanName(field->text());
            session_ = Session{IdForName(name), name};
            picture_ = nullptr;
            world().storage().Write(kSessionFile,
                                    nlohmann::json{{"id", session_->id}, {"name", name}}.dump());
        }
        sheet_.Close();
        if (onHide_) onHide_(false);
    }
    FacebookLoginResult result;
    if (accepted && session_) {
        result.rawResult =
            nlohmann::json{{"user_id", session_->id}, {"access_token", "local-" + session_->id}}
                .dump();
    } else {
        result.cancelled = true;
    }
    // Emptying waitingLogin_ now, not when the answer arrives, lets the next login start in the
    // meantime, even from within the handler.
    StartRoutine(Later([onResult = std::exchange(waitingLogin_, {}), result = std::move(result)] {
        if (onResult) onResult(result);
    }));
}

}  // namespace sugarvane
