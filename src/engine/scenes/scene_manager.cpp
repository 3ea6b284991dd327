/*
 * Switches between scenes in one layer by moving the holder around each. gotoScene only queues the
 * switch; change later carries it out, and finishSlide completes it, with or without an animation.
 * In between, slide_ remembers the two scenes, and calls into scene code go through the loop's
 * dispatch.
 */
#include "engine/scenes/scene_manager.h"

#include "engine/core/event_loop.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"

#include <stdexcept>

namespace kelvaro {

Scene::Scene(Stage& stage) : Group(stage), visit_(stage.loop()) {}

SceneManager::SceneManager(Group& layer) : layer_(layer), life_(layer.stage().loop()), sliding_(life_.loop())
{
}

void SceneManager::define(std::string_view name, Factory factory)
{
    // Redefining a name leaves an existing scene alone; the new factory serves once that scene has
    // been removed.
    entries_[std::string(name)].factory = std::move(factory);
}

void SceneManager::gotoScene(std::string_view name, SceneEffect effect, std::any params)
{
    // Checked here so that the caller gets the exception. Entries are never erased, so the lookup
    // in change will succeed.
    if (!entries_.contains(name))
        throw std::invalid_argument("there is no scene " + std::string(name));
    life_.loop().defer(life_.guard([this, name = std::string(name), effect, params = std::move(params)] {
        change(name, effect, params);
    }));
}

Scene* SceneManager::find(std::string_view name) const
{
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? nullptr : entry->second.scene.get();
}

void SceneManager::change(const std::string& name, SceneEffect effect, std::any params)
{
    finishSlide();

    Ref<Scene> out = current() ? Ref(*current()) : Ref<Scene>();
    tell(out, &Scene::willHide);
    if (out)
        out->visit_.cancel();
    // A change to the current scene cannot slide it against itself, so its hiding is completed
    // here and it is then shown anew.
    if (name == current_)
        tell(std::exchange(out, {}), &Scene::didHide);

    previous_ = std::exchange(current_, name);
    params_ = std::move(params);
    // Set before the new scene's code runs, so that a removeScene of the old one from there is put
    // off until it is out.
    slide_ = Slide{.out = out};
    Entry& entry = entries_.at(name);
    const Ref<Scene> in = slide_->in = entry.scene ? entry.scene : build(entry);
    if (in) {
        in->parent()->isVisible = true;
        in->parent()->toFront();
    }
    tell(in, &Scene::willShow);

    // A scene that could not be built ends up here too: the old one is still hidden and told so.
    if (!in || effect.kind == SceneEffect::Kind::None || effect.time <= 0ms) {
        finishSlide();
        return;
    }
    shield_ = layer_.add<Rectangle>(layer_.stage().box(), Color{}.withAlpha(0));
    shield_->swallowTouches();
    // On a stage 480 wide, SlideLeft takes the new scene from 480 to 0 and the old one from 0 to
    // -480; SlideRight mirrors this.
    const double distance = layer_.stage().size().w * (effect.kind == SceneEffect::Kind::SlideLeft ? 1 : -1);
    const auto step = [in, out, distance](double share) {
        in->parent()->x = distance * (1 - easing::outQuad(share));
        if (out)
            out->parent()->x = in->parent()->x - distance;
    };
    step(0);
    sliding_.animate(effect.time, step, [this] { finishSlide(); });
}

Ref<Scene> SceneManager::build(Entry& entry)
{
    life_.loop().dispatch([&] {
        // If the factory throws, the lines after it are skipped and the entry stays without a
        // scene.
        std::unique_ptr<Scene> scene = entry.factory();
        entry.scene = *scene;
        layer_.add<Group>().adopt(std::move(scene));
    });
    return entry.scene;
}

void SceneManager::finishSlide()
{
    if (!slide_)
        return;
    // Emptied before any scene is told, so a handler that removes scenes finds no slide under way.
    const Slide slide = *std::exchange(slide_, std::nullopt);
    sliding_.cancel();
    shield_.remove();
    if (slide.in)
        slide.in->parent()->x = 0;
    if (slide.out) {
        slide.out->parent()->x = 0;
        slide.out->parent()->isVisible = false;
    }
    tell(slide.out, &Scene::didHide);
    // Waits for didHide, the scene's last call before it is destroyed.
    if (slide.removeOut)
        removeScene(previous_);
    tell(slide.in, &Scene::didShow);
}

// Each step is dispatched on its own, so that a scene that throws cannot leave a change half made.
void SceneManager::tell(const Ref<Scene>& scene, void (Scene::*step)())
{
    if (scene)
        life_.loop().dispatch([&] { ((*scene).*step)(); });
}

void SceneManager::removeScene(std::string_view name)
{
    Scene* scene = find(name);
    if (!scene || name == current_)
        return;
    if (slide_ && slide_->out.get() == scene) {
        slide_->removeOut = true;
        return;
    }
    scene->visit_.cancel();
    // Takes away the holder with the scene in it. The entry keeps its factory, so a later change
    // can build the scene again.
    scene->parent()->removeSelf();
}

void SceneManager::removeHidden()
{
    for (const auto& entry : entries_)
        removeScene(entry.first);
}

} // namespace kelvaro
