/*
 * Hands a mail on either as a new file in a folder or as the standard input of a sendmail-like
 * program. Both ways format the text with the same writer and hold the file in a Descriptor, which
 * closes it even when something throws. The program is started as a child and polled until it
 * ends, so the calling thread is held meanwhile.
 */
#include "server/shell/mail.h"

#include "server/shell/descriptor.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

namespace kelvaro::server {
namespace {

using namespace std::chrono_literals;

constexpr auto sendmailTime = 10s;
constexpr auto sendmailPoll = 10ms;

void writeMail(const Mail& mail, const Descriptor& file)
{
    // The empty line ends the headers, where -t makes sendmail look for the recipient.
    const std::string text = "To: " + mail.to + "\nSubject: " + mail.subject +
                             "\nContent-Type: text/plain; charset=utf-8\n\n" + mail.body;
    if (!file.isOpen() || ::write(file.number(), text.data(), text.size()) != std::ssize(text))
        throw std::system_error(errno, std::generic_category(), "cannot write a mail");
}

pid_t start(const std::string& program, const Descriptor& input)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // File actions run in the order added: the mail becomes standard input before everything above
    // standard error is closed. The copy made by dup2 does not carry the close-on-exec flag.
    posix_spawn_file_actions_adddup2(&files, input.number(), STDIN_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // The server blocks the signals that stop it, and a child would inherit that.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without this flag the empty mask set above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    std::array<std::string, 3> words{program, "-t", "-i"};
    const std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);
    // Both are freed before the failure is looked at, so that the throw leaks neither.
    // posix_spawnp returns its error number and need not set errno.
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0)
        throw std::system_error(failure, std::generic_category(), "cannot run " + program);
    return child;
}

bool succeeds(pid_t child)
{
    const auto deadline = std::chrono::steady_clock::now() + sendmailTime;
    int status = 0;
    // The polling goes on after the kill, so that the child is collected and does not stay a
    // zombie.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            kill(child, SIGKILL);
        std::this_thread::sleep_for(sendmailPoll);
    }
    // Zero means a normal exit with code 0; a killed child gives another status.
    return status == 0;
}

} // namespace

void putInOutbox(const Mail& mail, const std::string& folder)
{
    std::filesystem::create_directories(folder);
    const auto now = std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
    const std::string suffix = ".eml";
    // mkostemps replaces the X's in place, so path must be writable, and it has to know the
    // suffix's length to find them. Mails of the same instant still get different names.
    std::string path = folder + "/" + std::to_string(now.time_since_epoch().count()) + "-XXXXXX" + suffix;
    writeMail(mail, Descriptor(mkostemps(path.data(), static_cast<int>(suffix.size()), O_CLOEXEC)));
}

void pipeToSendmail(const Mail& mail, const std::string& program)
{
    // A file rather than a pipe, so that a program that never reads can neither block nor signal us.
    const Descriptor input(memfd_create("mail", MFD_CLOEXEC));
    writeMail(mail, input);
    // The child shares this file's position, which the write left at the end; without the rewind
    // it would read nothing.
    lseek(input.number(), 0, SEEK_SET);
    if (!succeeds(start(program, input)))
        throw std::runtime_error(program + " did not take a mail");
}

} // namespace kelvaro::server
