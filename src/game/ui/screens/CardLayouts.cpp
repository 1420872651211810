/*
 * Rearranges the pieces of a product card by giving them fractions of its area, with y growing
 * upwards. Missing pieces are skipped.
 */
#include "game/ui/screens/CardLayouts.h"

namespace Railway::Game::CardLayouts {
namespace {

void SetMax(UiText* text, int size) {
    // The minimum is lowered along with the maximum so that it never exceeds it: a minimum of 30
    // with a size of 24 becomes 24.
    if (text && text->BestFitMax() != size)
        text->SetBestFit(std::min(text->BestFitMin(), size), size).SetFontSize(size);
}

void Span(const UiComponent* piece, Vec2 min, Vec2 max) {
    if (piece) piece->Frame().Place(At::Fractions(min, max));
}

void SpanButtons(const ProductCard& card, Vec2 min, Vec2 max) {
    UiRect* row = card.button ? card.button->Frame().Parent() : nullptr;
    // Buttons that sit directly on the card have the card as their parent, which must not be
    // resized.
    if (row && &row->Owner() != &card.Owner()) row->Place(At::Fractions(min, max));
}

}  // namespace

void BigCard(ProductCard& card, bool wide) {
    SetMax(card.title, 32);
    SetMax(card.info, 24);
    SetMax(card.buttonText, 26);
    SetMax(card.button2Text, 24);

    // The wide layout moves the title's left edge to 0.31, so a card already converted fails this
    // test and is not arranged again.
    const bool stillUpright = card.title && card.title->Frame().AnchorMin().x <= 0.3f;
    if (!wide || !stillUpright) return;
    Span(card.icon, {0.03f, 0.12f}, {0.27f, 0.88f});
    Span(card.photo, {0.02f, 0.1f}, {0.28f, 0.9f});
    Span(&card.title->SetAlignment(Anchor::MiddleLeft), {0.31f, 0.75f}, {0.97f, 0.95f});
    if (card.info) Span(&card.info->SetAlignment(Anchor::UpperLeft), {0.31f, 0.33f}, {0.97f, 0.75f});
    SpanButtons(card, {0.31f, 0.05f}, {0.97f, 0.3f});
}

void Announcement(ProductCard& card, bool hasButton) {
    const float picture = hasButton ? 0.73f : 0.45f;
    const float title = hasButton ? 0.58f : 0.23f;
    const float info = hasButton ? 0.24f : 0.04f;
    Span(card.photo, {0.03f, picture}, {0.97f, 0.97f});
    Span(card.icon, {0.2f, picture}, {0.8f, 0.95f});
    // A title of one line and one of two both end just above their text, so that neighbouring cards line up.
    if (card.title) Span(&card.title->SetAlignment(Anchor::LowerCenter), {0.04f, title}, {0.96f, picture});
    // A name of two words keeps to one line of a card 180 wide.
    if (card.title) card.title->SetBestFit(std::min(card.title->BestFitMin(), 14), card.title->FontSize());
    Span(card.info, {0.05f, info}, {0.95f, title});
    SpanButtons(card, {0.05f, 0.04f}, {0.95f, 0.23f});
    SetMax(card.info, 22);
}

}  // namespace Railway::Game::CardLayouts
