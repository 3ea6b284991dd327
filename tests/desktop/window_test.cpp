#include "desktop/desktop_test.h"
#include "desktop/device/desktop_ui.h"
#include "desktop/device/qt_network.h"
#include "desktop/device/social_stand_in.h"
#include "desktop/window/stage_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <gmock/gmock.h>

namespace kelvaro::desktop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Answer = SocialPlugin::Answer;

class Window : public DesktopTest {
protected:
    void SetUp() override
    {
        window.resize(400, 200);
        window.show();
        window.activateWindow();
        // Keys are sent to the focused widget, and Qt has none until the window is active.
        ASSERT_TRUE(eventually([this] { return window.isActiveWindow(); }));
    }

    // Delivers one key press to whatever has the focus, then runs a frame so that work put off by
    // the handler gets done. The text is what gets inserted, so a single event can enter a whole
    // word such as "Ada".
    void type(int key, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, {}, text);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        loop.runFrame();
    }

    void click(QPoint position)
    {
        // childAt() gives null where no child lies, and the window itself then gets the event. The
        // position is in window coordinates and is mapped into the target's own.
        QWidget* const target = window.childAt(position) ? window.childAt(position) : &window;
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, target->mapFrom(&window, position), window.mapToGlobal(position),
                              Qt::LeftButton, {}, {});
            QApplication::sendEvent(target, &event);
        }
    }

    void press(const QString& label)
    {
        // Waits for the button to appear, so it also works for dialogs that open only after a
        // reply from the server.
        ASSERT_TRUE(eventually([&] {
            for (QPushButton* button : window.findChildren<QPushButton*>()) {
                if (button->isVisible() && button->text() == label) {
                    button->click();
                    return true;
                }
            }
            return false;
        }));
    }

    // A visible push button counts as a dialog, which holds as long as the tests put no other
    // buttons in the window.
    bool showsDialog() const
    {
        return std::ranges::any_of(window.findChildren<QPushButton*>(), &QWidget::isVisible);
    }

    // Makes an input that logs its phases under the given name. The caller must keep the result,
    // since destroying it removes the control.
    std::unique_ptr<NativeInput> input(const std::string& name, InputOptions::Kind kind, const Rect& area)
    {
        auto made = ui.makeInput({.kind = kind}, [this, name](InputPhase phase) {
            // Indexed by the value of the phase, so the order must follow that of InputPhase; at()
            // throws for a value past the end.
            constexpr std::array phases{" began", " editing", " submitted", " ended"};
            events.push_back(name + phases.at(static_cast<std::size_t>(phase)));
        });
        made->place(area);
        return made;
    }

    std::vector<std::string> events;
    QtGraphics graphics{files, 1};
    StageWindow window{graphics, {200, 400}};
    QtNetwork network{post};
    DesktopUi ui{window, network, post, [](const std::string&) {}};
};

TEST_F(Window, TheStageIsLetterboxedAndTouchesArriveInItsUnits)
{
    window.resize(600, 800);
    // The 200 by 400 stage fits a 600 by 800 window at scale 2, is 400 wide and leaves bars of 100
    // on each side: white runs from x = 100 to 499. The rectangle reaches 50 units past both
    // edges, so black bars also prove that drawing is clipped to the stage.
    window.present({{draw::Rectangle{}, {-50, 0, 250, 400}}});
    const QImage shown = window.grab().toImage();
    for (const auto& [x, colour] :
         {std::pair(99, Qt::black), {100, Qt::white}, {499, Qt::white}, {500, Qt::black}})
        EXPECT_EQ(shown.pixelColor(x, 400), QColor(colour)) << x;

    std::vector<Point> touches;
    window.listener.onTouch = [&](Touch::Phase, Point position) { touches.push_back(position); };
    // Window to stage: (120 - 100) / 2 = 10 and 60 / 2 = 30. The point comes twice, for press and
    // release.
    click({120, 60});
    EXPECT_THAT(touches, ElementsAre(Point{10, 30}, Point{10, 30}));

    const auto field = input("name", InputOptions::Kind::Plain, {0, 20, 100, 40});
    // The area gives left, top, right and bottom: x = 100 + 0 * 2, y = 20 * 2, width 100 * 2,
    // height (40 - 20) * 2.
    EXPECT_EQ(window.findChild<QLineEdit*>()->geometry(), QRect(100, 40, 200, 40));
    // The same spot is now covered by the field, and the later click falls on the stage while an
    // alert is up. Neither may reach the listener, so the count stays at two.
    click({120, 60});
    ui.showAlert({"Title", "Message", {"OK"}});
    click({120, 760});
    EXPECT_EQ(touches.size(), 2U);

    // At scale 1 there are no bars, and the field must follow without being placed again.
    window.resize(200, 400);
    EXPECT_EQ(window.findChild<QLineEdit*>()->geometry(), QRect(0, 20, 100, 20));
}

TEST_F(Window, InputsReportEditingAndTabGoesInReadingOrder)
{
    // Created first but placed lowest, so that tabbing by order of creation would fail the test.
    auto box = input("box", InputOptions::Kind::MultiLine, {0, 200, 200, 300});
    const auto name = input("name", InputOptions::Kind::Plain, {0, 0, 200, 40});
    const auto password = input("password", InputOptions::Kind::Password, {0, 100, 200, 140});
    // Text set by the program is not reported as editing: the expected events start with the
    // focus.
    name->setText("Ad");
    box->setText("Hell");
    name->focus();
    type(Qt::Key_A, "å");
    type(Qt::Key_Tab);
    // Return submits but keeps the focus; "password ended" comes only with the next Tab.
    type(Qt::Key_Return);
    type(Qt::Key_Tab);
    type(Qt::Key_O, "o");
    EXPECT_EQ(name->text() + box->text(), "AdåHello");
    EXPECT_THAT(events, ElementsAre("name began", "name editing", "name ended", "password began",
                                    "password submitted", "password ended", "box began", "box editing"));

    // A control that goes hands the keyboard to no other.
    events.clear();
    // The box holds the keyboard at this point, yet its destruction must report nothing, not even
    // an end.
    box.reset();
    name->focus();
    name->place(std::nullopt);
    type(Qt::Key_A, "a");
    EXPECT_THAT(events, ElementsAre("name began", "name ended"));
}

TEST_F(Window, AnAlertReportsItsButtonLaterOrIsClosedWithoutOne)
{
    std::vector<int> choices;
    // Choices count from 1: "No" reports 1 and "Yes" 2.
    const NativeAlert alert{"Quit", "Really?", {"No", "Yes"}, [&](int choice) { choices.push_back(choice); }};
    ui.showAlert(alert);
    const Callback closeSecond = ui.showAlert(alert);
    closeSecond();
    // With the second alert closed by its callback, Return answers the first with its last button,
    // "Yes".
    type(Qt::Key_Return);
    EXPECT_FALSE(showsDialog());

    const Callback closeThird = ui.showAlert(alert);
    press("No");
    // The click has just happened, but its choice is delivered later, so only the first alert's 2
    // is there yet.
    EXPECT_THAT(choices, ElementsAre(2));
    ASSERT_TRUE(eventually([&] { return choices.size() == 2; }));
    // Closing an alert that has already been answered must neither report again nor fail.
    closeThird();
    EXPECT_THAT(choices, ElementsAre(2, 1));
}

TEST_F(Window, AWebViewShowsAServersPage)
{
    const server::Server server(serverOptions());
    ui.makeWebView(server.url() + "/help"); // gone before its page comes
    const auto view = ui.makeWebView(server.url() + "/about");
    // Finds the right page only because the view dropped above takes its widget with it at once.
    const QTextBrowser& page = *window.findChild<QTextBrowser*>();
    ASSERT_TRUE(eventually([&] { return !page.toPlainText().isEmpty(); }));
    EXPECT_THAT(page.toPlainText().toStdString(), HasSubstr("Kelvaro"));
}

class StandIn : public Window {
protected:
    // Waits for an answer and takes it out, so that the next call waits for a new one. On a
    // timeout the test fails and a default answer is returned.
    Answer answered()
    {
        EXPECT_TRUE(eventually([this] { return answer.has_value(); }));
        return std::exchange(answer, std::nullopt).value_or(Answer{});
    }

    std::optional<Answer> answer;
    const SocialPlugin::Done done = [this](const Answer& given) { answer = given; };
    server::Server server{serverOptions()};
    SocialStandIn social{server.url() + "/social", network, files, window, post};
};

TEST_F(StandIn, AsksForANameOnceAndThenServesTheGraphAndDialogs)
{
    social.login("app", {}, done);
    // Return on an empty name must leave the dialog open, so that the name typed next still goes
    // into it.
    type(Qt::Key_Return);
    type(Qt::Key_A, "Ada");
    type(Qt::Key_Return);
    const Answer login = answered();
    ASSERT_EQ(login.outcome, Answer::Outcome::Done);

    SocialStandIn nextRun(server.url() + "/social", network, files, window, post);
    nextRun.login("app", {}, done);
    EXPECT_EQ(answered().text, login.text);
    nextRun.request("me", "GET", {{"fields", "id,name"}}, done);
    EXPECT_THAT(answered().text, HasSubstr("Ada"));
    // In the game's language, once it has the game's texts.
    nextRun.setTexts([](std::string_view key) { return "de:" + std::string(key); });
    nextRun.showDialog("feed", {{"link", "http://story.example"}}, done);
    press("de:SOCIAL_STAND_IN_SHARE");
    EXPECT_THAT(answered().text, StartsWith("fbconnect://success?post_id="));

    nextRun.logout(done);
    // Takes the logout's own answer, which would otherwise be mistaken for that of the request
    // below.
    answered();
    nextRun.request("me", "GET", {}, done);
    EXPECT_EQ(answered().outcome, Answer::Outcome::Failed);
}

TEST_F(StandIn, ADeadSessionAsksAgainAndCanBeCancelled)
{
    // The server does not know this session, so a stored one alone must not be enough to log in.
    files.write({Folder::Documents, "social_stand_in_session"}, "of another server");
    social.login("app", {}, done);
    // The dialog does not come at once here, and Escape sent before it is up would cancel nothing.
    ASSERT_TRUE(eventually([this] { return showsDialog(); }));
    type(Qt::Key_Escape);
    EXPECT_EQ(answered().outcome, Answer::Outcome::Cancelled);
}

} // namespace
} // namespace kelvaro::desktop
