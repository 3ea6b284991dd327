// Shows the errors that nothing handled, when the debug switch is on.
#pragma once

#include "engine/core/scope.h"

#include <set>
#include <string>

namespace kelvaro {

struct Game;

/// The host's own listener goes on hearing every error, and is put back when this one is destroyed.
class ErrorListener {
public:
    explicit ErrorListener(Game& game);
    ~ErrorListener();

private:
    void handle(const std::string& what);

    Game& game_;
    Scope scope_;
    std::function<void(const std::string&)> hostListener_;
    std::set<std::string> shown_;
};

} // namespace kelvaro
