/*
 * Lays out the updates window by hand. At construction, two version labels and a Download button
 * are placed from fixed margins; on each show the window widens to fit the longest text in the
 * current language and is centred on its parent. The Download button opens the address kept by
 * set_download_url, and its mrOk result closes the window. Escape closes the window with Abort.
 * The destructor clears the global pointer when it points to this window.
 */
#include "app/updates_window.h"

#include <QPalette>
#include <algorithm>

#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"
#include "translations/ui_texts.h"

Tf_updates_window* f_updates_window = nullptr;

namespace {

constexpr int margin = 16;
constexpr int label_height = 20;
constexpr int minimum_client_width = 320;

}  // namespace

QString version_to_text(int major, int minor, int release, int build)
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

Tf_updates_window::Tf_updates_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_updates_window");
    // Key preview lets FormKeyDown see Escape before the focused button does.
    setKeyPreview(true);
    l_current_version = new QLabel(this);
    l_current_version->setGeometry(margin, margin, minimum_client_width - 2 * margin, label_height);
    l_new_version = new QLabel(this);
    // Each label row sits one label height plus 8 below the one before; the button comes a further
    // row plus 4 below.
    l_new_version->setGeometry(margin, margin + label_height + 8, minimum_client_width - 2 * margin, label_height);
    // Only the new version's label turns red, through the WindowText colour of its own palette.
    QPalette red = l_new_version->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    l_new_version->setPalette(red);
    bb_download_version = new TButton(QString(), this, mrOk);
    bb_download_version->setGeometry(margin, margin + 2 * (label_height + 8) + 4, 120, 30);
    bb_download_version->setDefault(true);
    connect(bb_download_version, &QPushButton::clicked, this, guarded([this] { bb_download_versionClick(); }));
    // The height is the button's bottom plus 10; FormShow recomputes it after resizing the button.
    resize(minimum_client_width, bottom_of(bb_download_version) + 10);
    apply_texts();
}

Tf_updates_window::~Tf_updates_window()
{
    // Cleared only when the global points to this object; other pointers to the window, such as
    // the one check_for_updates fills, are not touched.
    if (f_updates_window == this)
        f_updates_window = nullptr;
}

void Tf_updates_window::apply_texts()
{
    setWindowTitle(qstring_from_utf8(ui_texts.updates));
    bb_download_version->setText(qstring_from_utf8(ui_texts.download));
}

void Tf_updates_window::set_versions(int new_major, int new_minor, int new_release, int new_build,
                                     int current_major, int current_minor, int current_release, int current_build)
{
    l_current_version->setText(qstring_from_utf8(ui_texts.current_version) + QStringLiteral(": ") +
                               version_to_text(current_major, current_minor, current_release, current_build));
    l_new_version->setText(qstring_from_utf8(ui_texts.new_version) + QStringLiteral(": ") +
                           version_to_text(new_major, new_minor, new_release, new_build));
}

void Tf_updates_window::set_download_url(const QString& url)
{
    download_url = url;
}

void Tf_updates_window::FormShow()
{
    apply_texts();
    // As wide as the longer label needs, in whatever language.
    const int text_width = std::max({l_current_version->sizeHint().width(), l_new_version->sizeHint().width(),
                                     bb_download_version->sizeHint().width()});
    // Never narrower than 320: a widest text of 400 gives 400 + 2·16 = 432, while one of 200 gives
    // 320.
    const int width = std::max(minimum_client_width, text_width + 2 * margin);
    l_current_version->resize(width - 2 * margin, label_height);
    l_new_version->resize(width - 2 * margin, label_height);
    // The button keeps at least its initial width of 120 and grows when its text needs more.
    bb_download_version->resize(std::max(120, bb_download_version->sizeHint().width()), 30);
    setClientWidth(width);
    setClientHeight(bottom_of(bb_download_version) + 10);
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}

void Tf_updates_window::FormKeyDown(TKey& key, TShiftState shift)
{
    (void)shift;
    // Escape sets Abort and hides the window, then zeroes the key so nothing else handles it.
    if (key == VK_ESCAPE) {
        setModalResult(mrAbort);
        hide();
        key = 0;
    }
}

void Tf_updates_window::bb_download_versionClick()
{
    // Opens the address from the last set_download_url; before any call it is empty.
    open_web_page(download_url);
}
