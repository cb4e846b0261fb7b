// The outline of a board: which cells exist, which let pieces fall through, and which are
// missing. The generator draws one from a family of shapes, then makes every cell refillable.
#pragma once

#include <string>
#include <vector>

namespace sugarvane {

/// What a cell of an outline is.
enum class Floor : char {
    None,   ///< No cell: nothing rests here or falls through.
    Pass,   ///< Pieces fall through it, but none rests on it.
    Solid,  ///< A cell of the board, where a piece rests.
};

/// At most 9 x 9 cells, row 0 on top.
struct Outline {
    int width = 0;
    int height = 0;
    std::vector<Floor> cells;  ///< Row by row from the top, each from the left.

    Outline() = default;
    Outline(int columns, int rows, Floor fill);

    /// The cell, or `None` off the grid.
    Floor At(int row, int column) const;
    void Set(int row, int column, Floor floor);
    bool Inside(int row, int column) const;

    int Count(Floor floor) const;

    /// Whether the left half mirrors the right.
    bool Mirrored() const;

    /// Upside down.
    Outline Flipped() const;

    /// One character a cell, a row a line: "x" solid, "~" pass, "." none. Outlines that draw the
    /// same are the same outline.
    std::string Picture() const;

    bool operator==(const Outline&) const = default;
};

/// By cell: whether new pieces reach it as the board falls and refills. A cell is fed when
/// everything above it in its column lets pieces through (they enter at the top), or when the
/// cell above it or one of the two diagonally above holds a fed piece, reached directly or
/// through cells that pieces pass through.
std::vector<bool> FedCells(const Outline& outline);

/// Whether every solid cell is fed.
bool Refillable(const Outline& outline);

/// Makes every solid cell fed by letting pieces pass through the missing cells straight above
/// those that are not, from the top down; a mirrored outline stays mirrored.
void OpenChutes(Outline& outline);

/// Removes pieces of the outline too small to play: solid cells joined side by side in groups
/// of fewer than `least`.
void DropScraps(Outline& outline, int least);

/// Removes the rows and columns at the rim that hold no cell at all.
void Trim(Outline& outline);

}  // namespace sugarvane
