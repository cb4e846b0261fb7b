#pragma once

#include <string>

#include "board/board_view.h"
#include "engine/scene/object.h"

namespace sugarvane {

class Image;
class ParticleEmitter;
class Slider;
class Text;

/// The top bar of a level: its number, the score as it counts up, the moves left, and a bar that
/// fills toward the third star, with three marks along it that turn gold as their scores are
/// reached. It only shows what the board counts.
class UITop final : public TopBarView {
public:
    Handle<Text> levelText, scoreText, movesText;
    Handle<Image> progess;  ///< The bar's fill.
    Handle<Image> progressStar1, progressStar2, progressStar3;
    Handle<Slider> pSlide1, pSlide2, pSlide3;  ///< Place the marks along the bar.
    Handle<ParticleEmitter> GetStar1, GetStar2, GetStar3;

    float progress = 0;  ///< The bar's last target: the score over the third star's.
    int star1 = 0, star2 = 0, star3 = 0;
    bool greeting1 = false, greeting2 = false, greeting3 = false;  ///< The mark is gold.
    float duration = 0.5f;                                         ///< Of every count-up and fill.
    int start = 0;  ///< The total that the last finished count-up reached.
    int moves = 0;

    void OnStart() override;

    void UpdateScoreAmount(int score) override;
    void UpdateProgressBar(int score) override;
    void DecreaseMoves(bool effect) override;
    void InsCrease(bool effect) override;
    void Set5Moves() override;
    Object* MovesCounter() override;
    int ShownMoves() const override { return moves; }

    /// Counts the moves from `start` up to `target`, quietly.
    void UpdateMoveAmount(int target, int start);

    /// "0007" for level 7 in four characters; a longer number stays as it is.
    static std::string LevelConvertString(int level, int numOfVar);

private:
    Routine StartUpdateScore(int total);
    Routine StartUpdateProgress(float target);
    Routine CountMoves(int from, int to);
    Routine Star2Gold(Handle<Image> mark);
    void Ring();
    void ShowMoves(int shown);
};

/// On the moves counter: it swells and wobbles back as a move is spent.
class descreamove final : public Component {
public:
    void punch();
};

}  // namespace sugarvane
