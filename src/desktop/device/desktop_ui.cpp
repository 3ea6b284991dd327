/*
 * Stands in for a phone's native controls with Qt dialogs, text inputs and web pages over the game
 * window. Inputs, web pages and dialogs are built on the window, while web and mail addresses go
 * to the desktop's own programs, with a dialog to copy from when none takes them. Alert choices
 * return to the game through `post_`, not from inside the click.
 */
#include "desktop/device/desktop_ui.h"

#include "desktop/window/dialog.h"
#include "desktop/window/text_inputs.h"
#include "desktop/window/web_page.h"

#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace kelvaro::desktop {
namespace {

QUrl mailAddress(const Mail& mail)
{
    const auto escaped = [](const std::string& text) {
        // Escaping keeps the text from being read as part of the address: a subject "A & B"
        // becomes "A%20%26%20B", so its "&" does not start a new field. Only "@" is exempted.
        return QByteArray::fromStdString(text).toPercentEncoding("@");
    };
    return QUrl::fromEncoded("mailto:" + escaped(mail.to) + "?subject=" + escaped(mail.subject) +
                             "&body=" + escaped(mail.body));
}

/// Hands the address to the user's browser or mail program, or says that there is none.
void openOutside(StageWindow& window, const QUrl& url, const QString& otherwise, const QString& toCopy)
{
    if (QDesktopServices::openUrl(url))
        return;
    auto* dialog = new Dialog(window, {}, otherwise);
    dialog->addQuotation(toCopy);
    dialog->addCancelButton("OK", {});
    dialog->open();
}

} // namespace

DesktopUi::DesktopUi(StageWindow& window, Network& network, Post post, Log log)
    : window_(window), network_(network), post_(std::move(post)), log_(std::move(log))
{
}

std::unique_ptr<NativeInput> DesktopUi::makeInput(const InputOptions& options,
                                                  std::function<void(InputPhase)> listener)
{
    return makeTextInput(window_, options, post_, std::move(listener));
}

std::unique_ptr<NativeView> DesktopUi::makeWebView(const std::string& url)
{
    return makeWebPage(window_, network_, url, [this](const std::string& link) { openUrl(link); });
}

void DesktopUi::closeKeyboard()
{
    // The cast gives null when nothing has the focus or when another kind of widget has it, and
    // the focus then stays put.
    if (dynamic_cast<NativeInput*>(window_.focusWidget()))
        window_.takeFocusBack();
}

Callback DesktopUi::showAlert(NativeAlert alert)
{
    // The pointer turns null when the dialog is deleted, so the returned callback may be called
    // after the alert has gone.
    const QPointer<Dialog> dialog =
        new Dialog(window_, QString::fromStdString(alert.title), QString::fromStdString(alert.message));
    if (alert.buttons.empty())
        alert.buttons = {"OK"};
    int position = 0;
    for (const std::string& label : alert.buttons) {
        // Choices count from 1: with "Yes" and "No", the first reports 1 and the second 2. The
        // handler is copied, as `alert` is gone by the time of a click.
        const Callback report = [onChoice = alert.onChoice, choice = ++position] {
            if (onChoice)
                onChoice(choice);
        };
        dialog->addButton(QString::fromStdString(label), [this, report] { post_(report); });
    }
    dialog->open();
    return [dialog] {
        if (dialog)
            dialog->dismiss();
    };
}

void DesktopUi::showMailDialog(const Mail& mail)
{
    const QString text =
        QString::fromStdString("To: " + mail.to + "\nSubject: " + mail.subject + "\n\n" + mail.body);
    auto* dialog = new Dialog(window_, "New message", "Your mail program will send this.");
    dialog->addQuotation(text);
    dialog->addCancelButton("Cancel", {});
    dialog->addButton("Open mail", [this, mail, text] {
        openOutside(window_, mailAddress(mail), "No mail program was found. You can copy the message:", text);
    });
    dialog->open();
}

void DesktopUi::openUrl(const std::string& url)
{
    const QUrl address(QString::fromStdString(url));
    // Links followed in a web page come through here too; other schemes are only logged.
    if (address.scheme() == "http" || address.scheme() == "https")
        openOutside(window_, address, "No browser was found. You can copy the address:", address.toString());
    else
        log_("not a web address: " + url);
}

void DesktopUi::setIdle(Idle idle)
{
    log_(idle == Idle::StayAwake ? "screen: stay awake" : "screen: may lock");
}

void DesktopUi::quit()
{
    // The zero timer closes the window from the event loop, after the code that called `quit` has
    // returned.
    QTimer::singleShot(0, &window_, &QWidget::close);
}

} // namespace kelvaro::desktop
