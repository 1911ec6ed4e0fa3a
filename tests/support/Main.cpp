#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

/// As the process ends, LeakSanitizer scans every thread's storage, and with the blocks of thread-local storage that it
/// has tracked through `__tls_get_addr` now and then one that is no longer there: its tracer then crashes, and the test
/// fails after it has passed. Without the tracking, thread-local storage is scanned as the threads' own.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// GStreamer and GLib keep a little memory of their own, as does a library that one of GStreamer's plugins loads, and a
/// sound-server connection that failed. Qt's video sink gives each GStreamer thread that hands it a format the data of
/// a Qt thread, which the thread, owned by GLib, never frees. Our code never calls these allocators, so no leak of ours
/// is hidden.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:^g_malloc\n"
           "leak:^g_realloc\n"
           "leak:libsrt-gnutls.so\n"
           "leak:^pa_xmalloc\n"
           "leak:QGstVideoRendererSink::set_caps\n";
}
