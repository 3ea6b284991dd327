// The white card that asks a question: a flag, a map, a photo or a sentence.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "rules/category.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::duel {

/// Its origin is its centre. Children that its owner adds stay when the question changes.
class QuestionCard : public Group {
public:
    /// Where the duels have it.
    QuestionCard(Stage& stage, Game& game);
    /// Anywhere, at any size: the question is scaled to suit.
    QuestionCard(Stage& stage, Game& game, const Box& box);

    /// Replaces the question. `question` is a country code, or the address that `photo` came from.
    void show(Category category, const std::string& question, PicturePtr photo = {});
    void removeQuestion();

    /// Lays a note along the bottom of the photo. Other questions take none.
    void addTips(const std::string& tips);

private:
    enum class Edge { top, bottom };

    void showFlag(const std::string& country);
    void showMap(const std::string& country);
    void showPhoto(const std::string& address, PicturePtr photo);
    void showSentence(const std::string& sentence, std::string_view frameName, const char* emblem);
    void addBand(Edge edge, const std::string& text);

    Game& game_;
    Group& content_;
    Ref<Image> photo_;
    Ref<Image> photoFrame_;
};

} // namespace kelvaro::duel
