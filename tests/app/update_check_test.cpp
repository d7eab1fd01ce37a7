#include "app/update_check.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "../case_names.h"
#include "app/updates_window.h"
#include "loopback_http_server.h"
#include "scripted_responder.h"
#include "translations/ui_language.h"
#include "translations/ui_texts.h"

// Found by argument lookup, so it stays beside the enum's namespace.
void PrintTo(t_update_check_outcome outcome, std::ostream* os)
{
    // Indexed by the enum's integer value, so the order here must follow the enumerators for the
    // printed name to be right.
    static const char* const names[] = {"cannot_connect", "cannot_read",       "empty_answer",
                                        "incomplete_version", "latest_installed", "newer_shown"};
    *os << names[int(outcome)];
}

namespace {

// The version reported as installed in every check; the server's answer is compared against it.
const char* const installed = "5.18.21.4";

// 510 blanks, then "5.": the first 512 bytes hold one number and an empty
// last field; the whole answer would read 5.19.0.0.
QByteArray version_beyond_512_bytes()
{
    // 510 blanks plus the 8 bytes of the version make 518; the next line pads with 82 more blanks
    // to reach 600.
    QByteArray text(510, ' ');
    text += "5.19.0.0";
    text += QByteArray(600 - text.size(), ' ');
    return text;
}

class UpdateCheck : public ::testing::Test {
protected:
    UpdateCheck()
    {
        load_ui_language("English");
        // Requests go to this fixture's own server, whose address is known only once it listens.
        settings.server_address = server.address().toStdString();
        settings.product_page = "https://www.example.com/kerfwise/download";
        settings.support_address = "help@example.com";
        settings.timeout_ms = 5000;
    }
    // The window set by check_for_updates, or handed in by a test, is deleted here before
    // main_window, its parent, is destroyed with the members.
    ~UpdateCheck() override { delete updates_window; }

    t_update_check_outcome check()
    {
        // updates_window is passed so the check can fill it in: tests expect it set after a newer
        // answer and still null after a message.
        return check_for_updates(installed, settings, dialogs, updates_window, &main_window);
    }

    t_no_proxy_for_loopback no_proxy;
    t_loopback_http_server server;
    t_update_check_settings settings;
    t_scripted_responder dialogs;
    QWidget main_window;
    Tf_updates_window* updates_window = nullptr;
};

struct message_case {
    const char* what;
    // Prepares the server's answer before the check runs.
    std::function<void(t_loopback_http_server&)> script;
    t_update_check_outcome outcome;
    const char* message;  // the error or confirmation text
    TMsgDlgType kind;
};

void PrintTo(const message_case& c, std::ostream* os)
{
    *os << c.what;
}

class UpdateCheckMessage : public UpdateCheck, public ::testing::WithParamInterface<message_case> {};

TEST_P(UpdateCheckMessage, EndsInOneMessageWithAnOkButton)
{
    GetParam().script(server);
    dialogs.expect_message(mrOk);
    EXPECT_EQ(check(), GetParam().outcome);
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(dialogs.records()[0].message_kind, GetParam().kind);
    EXPECT_EQ(dialogs.records()[0].buttons, TMsgDlgButtons(mbOK));
    // No message outcome creates the updates window, and each leaves the main window enabled
    // again.
    EXPECT_EQ(updates_window, nullptr);
    EXPECT_TRUE(main_window.isEnabled());
}

const char* const latest = "You already have the latest version installed!";
const char* const cannot_connect = "Cannot connect to the Internet! Please visit our website from a browser.";
const char* const incomplete = "Incomplete version number! Please contact us at help@example.com";

INSTANTIATE_TEST_SUITE_P(
    Answers, UpdateCheckMessage,
    ::testing::Values(
        message_case{"same version", [](auto& s) { s.answer_with("5.18.21.4"); },
                     t_update_check_outcome::latest_installed, latest, mtConfirmation},
        message_case{"older build", [](auto& s) { s.answer_with("5.18.21.3\n"); },
                     t_update_check_outcome::latest_installed, latest, mtConfirmation},
        message_case{"older major", [](auto& s) { s.answer_with("4.99.99.99"); },
                     t_update_check_outcome::latest_installed, latest, mtConfirmation},
        message_case{"three numbers", [](auto& s) { s.answer_with("5.18.22"); },
                     t_update_check_outcome::incomplete_version, incomplete, mtError},
        message_case{"empty last field", [](auto& s) { s.answer_with("5.18.22."); },
                     t_update_check_outcome::incomplete_version, incomplete, mtError},
        message_case{"letter first", [](auto& s) { s.answer_with("v5.18.22.0"); },
                     t_update_check_outcome::incomplete_version, incomplete, mtError},
        message_case{"600 bytes looked at up to 512", [](auto& s) { s.answer_with(version_beyond_512_bytes()); },
                     t_update_check_outcome::incomplete_version, incomplete, mtError},
        message_case{"empty answer", [](auto& s) { s.answer_with(""); }, t_update_check_outcome::empty_answer,
                     "Cannot retrieve version info! Please contact us at help@example.com", mtError},
        message_case{"page not found", [](auto& s) { s.answer_with("Not found", 404); },
                     t_update_check_outcome::cannot_read,
                     "Cannot read the web-page! Please contact us at help@example.com", mtError},
        message_case{"answer broken off", [](auto& s) { s.break_off("5.1", 9); }, t_update_check_outcome::cannot_read,
                     "Cannot read the web-page! Please contact us at help@example.com", mtError}),
    described_case_name<message_case>);

TEST_F(UpdateCheck, NothingListeningCannotConnect)
{
    // An address with no listener, so the connection itself fails.
    settings.server_address = t_loopback_http_server::unused_address().toStdString();
    dialogs.expect_message(mrOk);
    EXPECT_EQ(check(), t_update_check_outcome::cannot_connect);
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, cannot_connect);
    EXPECT_EQ(dialogs.records()[0].message_kind, mtError);
    EXPECT_TRUE(main_window.isEnabled());
}

TEST_F(UpdateCheck, ServerThatNeverAnswersCannotConnectAfterTheTimeOut)
{
    server.never_answer();
    // A 300 ms timeout keeps the test short. The request still reaches the server once, and the
    // outcome is cannot_connect.
    settings.timeout_ms = 300;
    dialogs.expect_message(mrOk);
    EXPECT_EQ(check(), t_update_check_outcome::cannot_connect);
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, cannot_connect);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(main_window.isEnabled());
}

TEST_F(UpdateCheck, MainWindowIsDisabledWhileTheRequestWaits)
{
    server.answer_with("5.18.21.4");
    bool enabled_during_request = true;
    // Runs while the server handles the request, so it captures the window's state in the middle
    // of the check.
    server.on_request = [&] { enabled_during_request = main_window.isEnabled(); };
    dialogs.expect_message(mrOk);
    check();
    EXPECT_FALSE(enabled_during_request);
    EXPECT_TRUE(main_window.isEnabled());
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests()[0].startsWith("GET /kwf5_version.txt "));
}

TEST_F(UpdateCheck, DisabledMainWindowStaysDisabled)
{
    server.answer_with("5.18.21.4");
    // A window disabled beforehand stays disabled, so the check puts back the earlier state
    // instead of forcing it on.
    main_window.setEnabled(false);
    dialogs.expect_message(mrOk);
    check();
    EXPECT_FALSE(main_window.isEnabled());
}

struct newer_case {
    const char* what;
    QByteArray answer;
    const char* new_version;
};

void PrintTo(const newer_case& c, std::ostream* os)
{
    *os << c.what;
}

class UpdateCheckNewer : public UpdateCheck, public ::testing::WithParamInterface<newer_case> {};

TEST_P(UpdateCheckNewer, ShowsTheUpdatesWindowWithTheProductPage)
{
    server.answer_with(GetParam().answer);
    QString current_label, new_label;
    // The labels are read inside the modal answer while the window is shown; mrAbort then closes
    // it.
    dialogs.expect_modal(mrAbort, [&](TForm&) {
        current_label = updates_window->l_current_version->text();
        new_label = updates_window->l_new_version->text();
    });
    EXPECT_EQ(check(), t_update_check_outcome::newer_shown);
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].what, t_dialog_record::kind::modal);
    ASSERT_NE(updates_window, nullptr);
    EXPECT_EQ(updates_window->parentWidget(), &main_window);
    EXPECT_EQ(current_label, "Current version: 5.18.21.4");
    // Only the version is shown: a trailing \r\n or text after a blank, as in the last two cases,
    // is left out.
    EXPECT_EQ(new_label, QString("New version: ") + GetParam().new_version);
    // Download opens the page of the settings, whatever the answer holds.
    EXPECT_EQ(updates_window->get_download_url(), "https://www.example.com/kerfwise/download");
    EXPECT_TRUE(main_window.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UpdateCheckNewer,
    ::testing::Values(newer_case{"next build", "5.18.21.5", "5.18.21.5"},
                      newer_case{"next minor", "5.19.0.0\r\n", "5.19.0.0"},
                      newer_case{"next major", "6.0.0.0", "6.0.0.0"},
                      newer_case{"answer naming another page", "5.18.22.1 http://elsewhere.example.net/get",
                                 "5.18.22.1"}),
    described_case_name<newer_case>);

TEST_F(UpdateCheck, ExistingUpdatesWindowIsReused)
{
    server.answer_with("5.18.22.0");
    // A window passed in through updates_window is kept, not replaced, and its old download URL is
    // overwritten with the settings' page.
    auto* existing = new Tf_updates_window(&main_window);
    updates_window = existing;
    updates_window->set_download_url("https://old.example.org/");
    dialogs.expect_modal(mrOk);
    EXPECT_EQ(check(), t_update_check_outcome::newer_shown);
    EXPECT_EQ(updates_window, existing);
    EXPECT_EQ(updates_window->get_download_url(), "https://www.example.com/kerfwise/download");
}

}  // namespace
