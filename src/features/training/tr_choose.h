// Sets a training game up, fetches its questions and their photos, and opens it.
#pragma once

#include "features/duel/photo_preloader.h"
#include "features/training/choice_controls.h"
#include "ui/screen/screen.h"

namespace kelvaro::training {

class TrainingChoiceScreen : public Screen {
public:
    TrainingChoiceScreen(Stage& stage, Game& game);

    void handleBack() override;

protected:
    void didShow() override;
    void willHide() override;

private:
    void start();
    void receiveQuestions(const TrainingConfig& config, const Reply<QuestionsReply>& reply);
    void loadPhotos(const TrainingStartParams& next);
    void stopWaiting();

    Ref<CategoryGrid> categories_;
    Ref<RoundsSlider> rounds_;
    Ref<DifficultySegments> difficulty_;
    duel::PhotoPreloader photos_;
    bool isWaiting_ = false;
};

} // namespace kelvaro::training
