/*
 * Runs the Updates command. fetch_version_file downloads the start of the version file while the
 * main window is disabled and the cursor shows busy. check_for_updates turns each download or
 * parse failure into one error box and its own outcome. It then parses the answer and the
 * installed version into four numbers each, and either confirms that the installed version is the
 * latest or fills and shows the updates window. Every box and the modal window go through the
 * dialog responder.
 */
#include "app/update_check.h"

#include <QPointer>

#include "app/updates_window.h"
#include "app/version_number.h"
#include "ui/application.h"
#include "ui/http_get.h"
#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

namespace {

// Disables a window for the life of the object, and puts back its state
// unless it went away meanwhile.
class t_disabled_window {
public:
    // was_enabled_ is taken before disabling, so a window that was already disabled is not enabled
    // afterwards.
    explicit t_disabled_window(QWidget* window) : window_(window), was_enabled_(window && window->isEnabled())
    {
        if (window_)
            window_->setEnabled(false);
    }
    ~t_disabled_window()
    {
        if (window_ && was_enabled_)
            window_->setEnabled(true);
    }
    t_disabled_window(const t_disabled_window&) = delete;
    t_disabled_window& operator=(const t_disabled_window&) = delete;

private:
    // The QPointer turns null when the widget is deleted, so the destructor does not touch a
    // window that went away during the request.
    QPointer<QWidget> window_;
    bool was_enabled_;
};

t_http_get_result fetch_version_file(const t_update_check_settings& settings, QWidget* main_window)
{
    t_http_get_options options;
    options.user_agent = "Kerfwise";
    // The answer is cut at 512 bytes; only its start is parsed.
    options.max_bytes = 512;
    options.timeout_ms = settings.timeout_ms;
    // Destroyed when the function returns, once the answer or failure is in, so the window is
    // re-enabled on every path.
    t_disabled_window disabled(main_window);
    t_busy_cursor busy;
    return http_get_first_bytes(QUrl(qstring_from_utf8(version_file_address(settings).c_str())), options);
}

void show_error(t_dialog_responder& responder, const QString& text)
{
    responder.message_dialog(text, mtError, mbOK);
}

QString contact_us(const char* message, const t_update_check_settings& settings)
{
    return QString::fromUtf8(message) + qstring_from_utf8(settings.support_address.c_str());
}

}  // namespace

t_update_check_outcome check_for_updates(const char* current_version, const t_update_check_settings& settings,
                                         t_dialog_responder& responder, Tf_updates_window*& updates_window,
                                         QWidget* main_window)
{
    const t_http_get_result answer = fetch_version_file(settings, main_window);
    switch (answer.failure) {
    case t_http_get_failure::cannot_connect:
        show_error(responder, qstring_from_utf8(ui_texts.cannot_connect_to_internet));
        return t_update_check_outcome::cannot_connect;
    case t_http_get_failure::cannot_read:
        show_error(responder, contact_us("Cannot read the web-page! Please contact us at ", settings));
        return t_update_check_outcome::cannot_read;
    case t_http_get_failure::empty_answer:
        show_error(responder, contact_us("Cannot retrieve version info! Please contact us at ", settings));
        return t_update_check_outcome::empty_answer;
    case t_http_get_failure::none:
        break;
    }

    int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
    // QByteArray's constData ends in a NUL, so the parser stops at the end of the answer.
    if (!parse_version_text(answer.bytes.constData(), n1, n2, n3, n4)) {
        show_error(responder, contact_us("Incomplete version number! Please contact us at ", settings));
        return t_update_check_outcome::incomplete_version;
    }
    int c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    parse_version_text(current_version, c1, c2, c3, c4);

    // Equal versions and an older server version both end here, with the confirmation box.
    if (!version_is_newer(n1, n2, n3, n4, c1, c2, c3, c4)) {
        responder.message_dialog(qstring_from_utf8(ui_texts.latest_version_installed), mtConfirmation, mbOK);
        return t_update_check_outcome::latest_installed;
    }
    // Made once and kept through the caller's pointer, so later checks reuse the same window. The
    // download address always comes from the settings, never from the answer.
    if (!updates_window)
        updates_window = new Tf_updates_window(main_window);
    updates_window->set_versions(n1, n2, n3, n4, c1, c2, c3, c4);
    updates_window->set_download_url(qstring_from_utf8(settings.product_page.c_str()));
    responder.show_modal(*updates_window);
    return t_update_check_outcome::newer_shown;
}
