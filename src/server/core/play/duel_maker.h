// Draws up a new duel: its category, its questions, its secrets and what each player is told.
#pragma once

#include "server/core/content/question_source.h"
#include "server/core/play/duel.h"
#include "server/core/storage/storage.h"

namespace kelvaro::server {

enum class Photos { allowed, excluded };

struct Pairing {
    DuelKind kind = DuelKind::random;
    std::array<UserId, 2> players{}; ///< The second is 0 against a computer.
    Photos photos = Photos::allowed;
    ChallengeId challenge;
};

struct NewDuel {
    Duel duel;
    std::array<GameCreated, 2> announcements; ///< By side.
};

class DuelMaker {
public:
    DuelMaker(Storage& storage, QuestionSource& questions, Random& random, Host& host)
        : storage_(storage), questions_(questions), random_(random), host_(host)
    {
    }

    NewDuel make(const Pairing& pairing);

private:
    PlayerRecord human(const Pairing& pairing, Side side);
    PlayerRecord computer(int division);
    Category drawCategory(Photos photos);

    Storage& storage_;
    QuestionSource& questions_;
    Random& random_;
    Host& host_;
};

} // namespace kelvaro::server
