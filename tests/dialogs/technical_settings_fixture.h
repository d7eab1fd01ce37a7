#pragma once
// What the tests of the rectangular and multi-stage settings windows share:
// English texts, a private per-user store, the scripted responder, and a
// multi-stage window behind the program's pointer (created, as at start-up,
// from the store).

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "../translations/ui_text_table_guard.h"
#include "dialogs/technical_settings_multi_stages_2d_window.h"
#include "scripted_responder.h"
#include "storage/number_texts.h"
#include "translations/ui_language.h"
#include "ui/text_conversion.h"

// Saves what the window shows when KW_SCREENSHOT_DIR names a folder.
inline void save_screenshot(QWidget& window, const char* name)
{
    const QByteArray folder = qgetenv("KW_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// A size as the settings windows write it, so a failure shows the text.
inline std::string text_of(const fractional_double& value)
{
    return to_qstring(fractional_to_text(value)).toStdString();
}

class technical_settings_fixture : public ::testing::Test {
protected:
    technical_settings_fixture() { load_ui_language("English"); }
    ~technical_settings_fixture() override { drop_multi_stages(); }

    Tf_technical_settings_multi_stages_2D_window& multi_stages()
    {
        if (!f_technical_settings_multi_stages_2D_window)
            f_technical_settings_multi_stages_2D_window = new Tf_technical_settings_multi_stages_2D_window();
        return *f_technical_settings_multi_stages_2D_window;
    }

    // Destroying the window writes its values to the store.
    void drop_multi_stages()
    {
        delete f_technical_settings_multi_stages_2D_window;
        f_technical_settings_multi_stages_2D_window = nullptr;
    }

    ui_text_table_guard texts;
    scratch_folder folder;
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};
    t_scripted_responder dialogs;
};
