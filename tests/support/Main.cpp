#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

/// GStreamer and GLib keep a little memory of their own, as does a library that one of GStreamer's plugins loads, and a
/// sound-server connection that failed. Our code never calls these allocators, so no leak of ours is hidden.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:^g_malloc\n"
           "leak:^g_realloc\n"
           "leak:libsrt-gnutls.so\n"
           "leak:^pa_xmalloc\n";
}
