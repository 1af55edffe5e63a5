// Entry point of the window tests: one QApplication on the offscreen platform for all of them.
// The fault tests first restart with the fault injector preloaded.
#ifdef VESTORA_FAULT_PRELOAD
#include "tests/faultinject/injectedfault.h"
#endif

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
#ifdef VESTORA_FAULT_PRELOAD
    vestora::preloadFaultInjector(argv);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
