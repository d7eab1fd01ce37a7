#pragma once
// Shows that a newer version exists: the installed version, the new one (in
// red) and a Download button that opens the product's page and closes the
// window. Escape closes it with Abort. The caller fills it with set_versions
// and set_download_url before showing it modally; both stay until the next
// call.

#include <QLabel>
#include <QString>

#include "ui/form.h"

class Tf_updates_window : public TForm {
public:
    explicit Tf_updates_window(QWidget* parent = nullptr);
    // Made on demand as a child of the main window, so it may go with it:
    // the global pointer then forgets it.
    ~Tf_updates_window() override;

    void apply_texts();
    // The new version's four numbers, then the installed version's.
    void set_versions(int new_major, int new_minor, int new_release, int new_build, int current_major,
                      int current_minor, int current_release, int current_build);
    void set_download_url(const QString& url);
    const QString& get_download_url() const { return download_url; }

    QLabel* l_current_version;
    QLabel* l_new_version;
    TButton* bb_download_version;

protected:
    void FormShow() override;
    void FormKeyDown(TKey& key, TShiftState shift) override;

private:
    void bb_download_versionClick();

    QString download_url;
};

extern Tf_updates_window* f_updates_window;

// "5.18.21.4": the four numbers in decimal, joined by dots.
QString version_to_text(int major, int minor, int release, int build);
