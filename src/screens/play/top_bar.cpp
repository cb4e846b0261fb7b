/*
 * Turns the board's totals into a moving top bar: the score and the fill glide over `duration`
 * seconds, while a spent move drops the counter at once. OnStart reads the star scores from the
 * level loader and places the marks, so it has to run before UpdateProgressBar compares scores
 * with them. The glides are routines that step once a frame by the world's clock and then write
 * the exact end value. `moves` is changed both directly and by a running count-up, so the count-up
 * ends by adding a difference.
 */
#include "screens/play/top_bar.h"

#include <fmt/core.h>

#include "board/level_loader.h"
#include "core/settings/configure.h"
#include "engine/draw/sprite_view.h"
#include "engine/motion/effect_pool.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace sugarvane {
namespace {

/// The picture that a template shows, made and taken apart again.
Sprite SpriteOfTemplate(World& world, const std::string& path) {
    Object* made = world.Instantiate(path, &world.keptRoot());
    if (!made) return nullptr;
    Sprite sprite;
    // The sprite is copied out before the object is destroyed. With neither component it stays
    // empty, and Star2Gold then leaves the mark as it was.
    if (const SpriteView* view = made->Get<SpriteView>()) {
        sprite = view->sprite;
    } else if (const Image* image = made->Get<Image>()) {
        sprite = image->sprite;
    }
    made->Destroy();
    return sprite;
}

void Write(const Handle<Text>& text, int number) {
    if (text) text->text = std::to_string(number);
}

}  // namespace

std::string UITop::LevelConvertString(int level, int numOfVar) {
    const std::string digits = std::to_string(level);
    const std::size_t width = numOfVar > 0 ? std::size_t(numOfVar) : 0;
    // The sizes are compared before they are subtracted, because an unsigned difference below zero
    // would wrap to a huge count of zeros.
    return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

void UITop::OnStart() {
    const LevelLoader* loader = LevelLoader::instance.get();
    if (!loader) return;
    if (levelText) levelText->text = LevelConvertString(loader->level, 4);
    Write(scoreText, 0);
    ShowMoves(loader->moves);
    star1 = loader->score1Star;
    star2 = loader->score2Star;
    star3 = loader->score3Star;
    if (progess) progess->SetFillAmount(0);
    if (pSlide3) pSlide3->SetValue(1);
    // Guards the divisions. Star scores of 1000, 2000 and 4000 put the first two marks at 0.25 and
    // 0.5.
    if (star3 > 0) {
        if (pSlide1) pSlide1->SetValue(float(star1) / float(star3));
        if (pSlide2) pSlide2->SetValue(float(star2) / float(star3));
    }
}

// ---- The score and the bar.

void UITop::UpdateScoreAmount(int score) {
    StartRoutine(StartUpdateScore(score));
}

Routine UITop::StartUpdateScore(int total) {
    const double began = world().now();
    for (;;) {
        const float elapsed = float(world().now() - began);
        // Tested before the division below, so a `duration` of 0 goes straight to the total.
        if (elapsed >= duration) break;
        Write(scoreText, int(Lerp(float(start), float(total), elapsed / duration)));
        co_await NextFrame{};
    }
    start = total;
    Write(scoreText, total);
}

void UITop::UpdateProgressBar(int score) {
    const std::pair<int, bool*> thresholds[]{
        {star1, &greeting1}, {star2, &greeting2}, {star3, &greeting3}};
    const Handle<Image> marks[]{progressStar1, progressStar2, progressStar3};
    const Handle<ParticleEmitter> sparkles[]{GetStar1, GetStar2, GetStar3};
    for (std::size_t mark = 0; mark < 3; ++mark) {
        auto [threshold, greeted] = thresholds[mark];
        // A mark is greeted once, however often the score is reported. One big jump can pass
        // several thresholds, and then each of them sparkles in the same call.
        if (score < threshold || *greeted) continue;
        *greeted = true;
        if (sparkles[mark]) sparkles[mark]->Play();
        StartRoutine(Star2Gold(marks[mark]));
    }
    progress = star3 > 0 ? float(score) / float(star3) : 0;
    StartRoutine(StartUpdateProgress(progress));
}

Routine UITop::Star2Gold(Handle<Image> mark) {
    // Waits as long as the fill takes, so the mark turns gold about when the bar arrives.
    co_await Seconds{duration};
    if (!mark) co_return;
    if (Sprite gold = SpriteOfTemplate(world(), Configure::ProgressGoldStar())) {
        mark->sprite = std::move(gold);
    }
}

Routine UITop::StartUpdateProgress(float target) {
    if (!progess) co_return;
    const float from = progess->fillAmount();
    const double began = world().now();
    for (;;) {
        const float elapsed = float(world().now() - began);
        if (elapsed >= duration || !progess) break;
        progess->SetFillAmount(Lerp(from, target, elapsed / duration));
        co_await NextFrame{};
    }
    // The bar ends on the score itself, not a frame short of it.
    if (progess) progess->SetFillAmount(target);
}

// ---- The moves.

Object* UITop::MovesCounter() {
    return movesText ? &movesText->object() : nullptr;
}

void UITop::ShowMoves(int shown) {
    moves = shown;
    Write(movesText, shown);
}

void UITop::Ring() {
    if (!movesText) return;
    world().Shared<EffectPool>().Spawn(Configure::RingExplosion(),
                                       movesText->object().WorldPosition());
}

void UITop::DecreaseMoves(bool effect) {
    if (effect) Ring();
    // Stops the count at 0. The ring above has already played by then.
    if (moves <= 0) return;
    ShowMoves(moves - 1);
    // The last move gets no punch: from 1 to 0 the counter only changes its number.
    if (moves > 0 && !effect && movesText) {
        if (descreamove* punch = movesText->object().Get<descreamove>()) punch->punch();
    }
}

void UITop::InsCrease(bool effect) {
    if (effect) Ring();
    const int plus = Configure::instance ? Configure::instance->plusMoves : 5;
    StartRoutine(CountMoves(moves, moves + plus));
    if (movesText) {
        if (descreamove* punch = movesText->object().Get<descreamove>()) punch->punch();
    }
}

void UITop::UpdateMoveAmount(int target, int from) {
    StartRoutine(CountMoves(from, target));
}

Routine UITop::CountMoves(int from, int to) {
    const double began = world().now();
    for (;;) {
        const float elapsed = float(world().now() - began);
        if (elapsed >= duration) break;
        Write(movesText, int(Lerp(float(from), float(to), elapsed / duration)));
        co_await NextFrame{};
    }
    // Adds the difference instead of writing `to`, so that moves spent during the count are kept.
    // Counting 3 to 8 with one move spent meanwhile ends at 2 + 5 = 7.
    ShowMoves(moves + (to - from));
}

void UITop::Set5Moves() {
    Ring();
    ShowMoves(5);
}

void descreamove::punch() {
    Tween::PunchScale(object(), {1.05f, 1.05f}, {.seconds = 1, .name = "Punch"});
}

}  // namespace sugarvane
