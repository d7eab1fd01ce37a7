// Help > Updates reaches the update check with the store's server address.

#include "app/main_window.h"
#include "loopback_http_server.h"
#include "main_window_fixture.h"
#include "platform/registry.h"
#include "ui/menu_item.h"
#include "ui/ui_text.h"

namespace {

TEST_F(main_window_fixture, the_updates_item_asks_the_server_named_in_the_store)
{
    // Keeps the update request from being sent through a proxy, so it reaches the loopback server.
    t_no_proxy_for_loopback no_proxy;
    t_loopback_http_server server;
    // Every request to the server gets this text as its answer; with this answer the check must
    // end in the message saying the latest version is installed.
    server.answer_with("5.18.21.4");
    {
        t_registry store;
        ASSERT_TRUE(store.open_key(program_registry_key, true));
        store.write_string("UpdateServer", server.address().toStdString());
        store.close_key();
    }
    // Exactly one message box is scripted and answered with OK; the update check must show that
    // one and no other dialog.
    dialogs_.expect_message(mrOk);
    window().mm_updates_mi->trigger();
    // A single request shows that the address written to UpdateServer is the one the check used.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().at(0).contains("kwf5_version.txt"));
    EXPECT_EQ(dialogs_.records().at(0).text, ui_text(ui_texts.latest_version_installed));
    EXPECT_TRUE(window().isEnabled());
}

}  // namespace
