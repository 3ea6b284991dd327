// Shows one scene at a time, slides between them and keeps the hidden ones until they are removed.
#pragma once

#include "engine/display/group.h"

#include <any>
#include <map>
#include <string_view>

namespace kelvaro {

/// A scene is created by its constructor, shown and hidden any number of times, and destroyed when removed.
/// The scene itself is its view: the manager slides a holder around it, so it may move itself as it likes.
class Scene : public Group {
public:
    explicit Scene(Stage& stage);

    /// Ends when the scene starts to hide, right after willHide.
    Scope& visit() { return visit_; }

protected:
    friend class SceneManager;

    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}

private:
    Scope visit_;
};

struct SceneEffect {
    enum class Kind { None, SlideLeft, SlideRight };

    Kind kind = Kind::None;
    Millis time{};
};

constexpr SceneEffect slideLeft(Millis time)
{
    return {SceneEffect::Kind::SlideLeft, time};
}

constexpr SceneEffect slideRight(Millis time)
{
    return {SceneEffect::Kind::SlideRight, time};
}

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Group& layer);

    void define(std::string_view name, Factory factory);

    /// Queues a change, which starts as soon as the handler under way returns; a slide still running is cut
    /// short first. The order is: the old scene's willHide, the new one's constructor if it does not exist,
    /// its willShow, the slide (which takes no touches), then didHide and didShow.
    void gotoScene(std::string_view name, SceneEffect effect = {}, std::any params = {});

    /// The scene that is shown or sliding in; null before the first and while a new one is being constructed.
    Scene* current() const { return find(current_); }
    const std::string& currentName() const { return current_; }
    const std::string& previousName() const { return previous_; }
    /// The parameters of the change that led to the current scene.
    const std::any& params() const { return params_; }
    bool isSliding() const { return slide_.has_value(); }

    /// The scene of that name, shown or hidden; null when it does not exist.
    Scene* find(std::string_view name) const;

    /// Destroy hidden scenes. The current one stays, and one that is sliding out goes when it is out.
    void removeScene(std::string_view name);
    void removeHidden();

private:
    struct Entry {
        Factory factory;
        Ref<Scene> scene;
    };
    struct Slide {
        Ref<Scene> out;
        Ref<Scene> in;
        bool removeOut = false;
    };

    void change(const std::string& name, SceneEffect effect, std::any params);
    Ref<Scene> build(Entry& entry);
    void finishSlide();
    void tell(const Ref<Scene>& scene, void (Scene::*step)());

    Group& layer_;
    Ref<DisplayObject> shield_;
    Scope life_;
    Scope sliding_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::string current_;
    std::string previous_;
    std::any params_;
    std::optional<Slide> slide_;
};

} // namespace kelvaro
