/*
 * Builds the card's background once and puts whatever belongs to the current question into an
 * inner group, content_, which show empties and fills again. The helpers read their measures from
 * named board frames laid out for the duel's own card; scaling content_ lets the same measures
 * serve a card of another size. A photo question also keeps its picture and frame effect in photo_
 * and photoFrame_, from which addBand takes the width, the edges and the drawing order of a note.
 */
#include "features/duel/board/question_card.h"

#include "features/duel/board/board_frames.h"
#include "features/duel/photo_preloader.h"
#include "rules/outside_values.h"
#include "rules/text.h"
#include "ui/kit/custom_text.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"

#include <algorithm>

namespace kelvaro::duel {
namespace {

constexpr const char* frameEffect = "images/game/image_frame_effect.png";
constexpr Color bandColor = palette::ink.withAlpha(0.7);
constexpr Color panelColor = palette::quiet.withAlpha(0.5);

// The position comes from the group's frame, but the size from the background's newW and newH.
Box duelBox(const Game& game)
{
    const LayoutFrame place = boardFrame(game, "grp_question");
    const LayoutFrame card = boardFrame(game, "bg_question");
    return {place.x, place.y, card["newW"], card["newH"]};
}

// The given point goes in as the box's position unchanged, with no half size taken off, so boxes
// made here are placed by their centre.
Box boxAt(Point centre, Size size)
{
    return {centre.x, centre.y, size.w, size.h};
}

/// Photos numbered up to 500 show people rather than a monument, and so need their question spelt out.
bool showsPeople(std::string_view address)
{
    constexpr std::int64_t lastPeoplePhoto = 500;
    // A file name that is no whole number gives no value and counts as no people. So "120.jpg"
    // gives true, while "0.jpg", "501.jpg" and "tower.jpg" give false.
    const std::optional<std::int64_t> number = parseWholeNumber(photoIdFromUrl(address));
    return number && *number >= 1 && *number <= lastPeoplePhoto;
}

} // namespace

QuestionCard::QuestionCard(Stage& stage, Game& game) : QuestionCard(stage, game, duelBox(game)) {}

QuestionCard::QuestionCard(Stage& stage, Game& game, const Box& box)
    : Group(stage, box.position()), game_(game), content_(add<Group>())
{
    const sliceImage::Cuts cuts = sliceImage::cutsOf(boardFrame(game, "bg_question"));
    // content_ was already added in the initializer list, so the background has to be sent behind
    // it or it would cover the question.
    sliceImage::newImage(*this, "images/game/img.png", cuts, boxAt({}, box.size())).toBack();
    const Box usual = duelBox(game);
    // The smaller ratio wins, so the content fits both ways. If the usual card is 300 by 200, a
    // box of 150 by 150 gives 0.5 and 0.75, and the scale is 0.5.
    content_.setScale(std::min(box.w / usual.w, box.h / usual.h));
}

void QuestionCard::show(Category category, const std::string& question, PicturePtr photo)
{
    // Clearing comes first, so an unknown category or a missing photo leaves an empty card rather
    // than the previous question.
    removeQuestion();
    // Looked up on demand, because only the two sentence questions treat `question` as a country
    // to be named; for a photo it is an address.
    const auto countryName = [&] { return UpperAccents(game_.places.GET_FULL_COUNTRY(question)); };
    switch (category) {
    case Category::flags: showFlag(question); break;
    case Category::localization: showMap(question); break;
    case Category::photos: showPhoto(question, std::move(photo)); break;
    case Category::capitals:
        showSentence(game_.texts.string("CAPITAL_QUESTION", {countryName()}), "capital_question",
                     "images/game/capital_question.png");
        break;
    case Category::inversedFlags:
        showSentence(game_.texts.string("INVERSED_QUESTION", {countryName()}), "inversed_question",
                     "images/game/inversed_question.png");
        break;
    case Category::unknown: break;
    }
}

void QuestionCard::removeQuestion()
{
    // The background is a child of the card itself and not of content_, so it survives and need
    // not be built again.
    content_.clear();
}

void QuestionCard::addTips(const std::string& tips)
{
    // addBand uses photo_ and photoFrame_ without testing them, so this check has to come before
    // it.
    if (photo_)
        addBand(Edge::bottom, tips);
}

void QuestionCard::showFlag(const std::string& country)
{
    const Point centre = boardFrame(game_, "lb_question").position();
    const LayoutFrame frame = boardFrame(game_, "flags_question");
    content_.add<Image>("data/flags/" + fileNameFor(upperAscii(country)) + ".png",
                        boxAt(centre, frame.sub("element").size()));
    // Added after the flag so that the effect lies over it, at the same centre but with a size of
    // its own.
    content_.add<Image>("images/game/flag_frame_effect.png", boxAt(centre, frame.sub("effect").size()));
}

void QuestionCard::showMap(const std::string& country)
{
    const Point centre = boardFrame(game_, "lb_question").position();
    const LayoutFrame scale = boardFrame(game_, "localization_questions");
    const LayoutFrame frame = boardFrame(game_, "localizable_question");
    auto& map = content_.add<Image>("data/filled_countries/" + fileNameFor(upperAscii(country)) + ".png");

    // A card that is lower than the map loses a strip of its surroundings at the top and the bottom.
    const Size whole = Size{map.width, map.height} * (scale["new_w"] / scale["base_w"]);
    // The height is capped by the window, while the width keeps the full scaled value.
    const double shownHeight = std::min(whole.h, frame.sub("window").h);
    // The share cut from each end. A map 400 high in a window of 300 gives (1 - 0.75) / 2 = 0.125,
    // so the part from 0.125 to 0.875 is shown. A height of zero skips the division.
    const double strip = whole.h > 0 ? (1 - shownHeight / whole.h) / 2 : 0;
    map.source = {0, strip, 1, 1 - strip};
    // The box is lowered by the same share that was cut from the source, which keeps the map from
    // being squashed.
    map.place(boxAt(centre, {whole.w, shownHeight}));
    sliceImage::newImage(content_, frameEffect, frame.at(centre));
}

void QuestionCard::showPhoto(const std::string& address, PicturePtr photo)
{
    if (!photo)
        return;
    const LayoutFrame frame = boardFrame(game_, "photo_question");
    const LayoutFrame effect = frame.sub("effect");
    // The effect and any bands are measured from this fitted size, not from the frame, so they
    // follow the shape of each photo.
    const Size size = photo->size().fittedInto(frame.sub("element").size());
    photo_ = content_.add<Image>(std::move(photo), boxAt({}, size));
    // The margin is added once to the width and once to the height, so half of it shows on each
    // side: a photo of 300 by 200 with a margin of 10 gets an effect of 310 by 210. A layout
    // without yOff leaves it centred.
    photoFrame_ =
        sliceImage::newImage(content_, frameEffect, sliceImage::cutsOf(effect),
                             {0, effect.get("yOff", 0), size.w + effect["marge"], size.h + effect["marge"]});
    // Has to follow the two assignments above, since addBand reads both the photo and its frame.
    if (showsPeople(address))
        addBand(Edge::top, game_.texts.string("PHOTO_PEOPLE_INDICATION"));
}

void QuestionCard::showSentence(const std::string& sentence, std::string_view frameName, const char* emblem)
{
    const LayoutFrame frame = boardFrame(game_, frameName);
    const LayoutFrame panel = frame.sub("panel");
    // The panel goes in first so that the emblem and the sentence are drawn over it.
    content_.add<Rectangle>(panel, panelColor, panel["radius"]);
    content_.add<Image>(emblem, frame.sub("emblem"));
    content_.add<Label>(sentence, frame,
                        LabelStyle{.size = frame["fontS"], .color = palette::ink, .fit = Fit::Block});
}

void QuestionCard::addBand(Edge edge, const std::string& text)
{
    const LayoutFrame frame = boardFrame(game_, "photo_band");
    const double room = photo_->width - frame["margin"];
    // On a narrow photo a long text takes more lines rather than become too small to read.
    const double size = customText::fontSize(stage(), text, room, frame.font, frame["smallestFont"]);
    // Starts with an empty box because its height depends on the text, yet it must be added before
    // the label to lie beneath it.
    auto& band = content_.add<Rectangle>(Box{}, bandColor);
    auto& label = content_.add<Label>(text, Box{0, 0, room, photo_->height / 2},
                                      LabelStyle{.size = size, .fit = Fit::Block});
    // At least the frame's height, and more for a tall text: a label 50 high with a margin of 20
    // needs 60, even if the frame says 40.
    band.resize({photo_->width, std::max(frame.h, label.size().h + frame["margin"] / 2)});
    // Puts the band's outer edge on the photo's edge. For a photo 200 high and a band of 40 the
    // centre lies at 80 or -80, so the band ends at 100 or -100.
    band.y = label.y = (photo_->height - band.height) / 2 * (edge == Edge::top ? -1 : 1);
    // The band was added after the frame effect and would otherwise cover its edge.
    photoFrame_->toFront();
}

} // namespace kelvaro::duel
