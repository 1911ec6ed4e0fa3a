/*
 * Checks how the device layer reads its surroundings: screen size and platform, the hardware back
 * key, and the version in the application descriptor. A Sandbox plays the system with chosen
 * launch options, and each loop pass makes a new one so that no platform or exit state carries
 * over.
 */
#include "framework/device/Device.h"
#include "framework/device/AppDescriptorModel.h"
#include "framework/device/DeviceBehaviourModel.h"
#include "platform/display/Stage.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace dorplet {
namespace {

using enum LaunchOptions::Platform;

// The portrait shape matters: it lets the test tell a turned screen from an unturned one.
LaunchOptions uprightScreenOn(LaunchOptions::Platform platform) {
    LaunchOptions options;
    options.platform = platform;
    options.screen = QSize(1080, 1920);
    return options;
}

TEST(Device, TrustsTheScreenOnAMobileAndTheStageOnADesktop) {
    // On the two mobiles the 1080 x 1920 screen is reported in landscape order, and the 800 x 600
    // stage is ignored. The desktop reports the stage instead.
    for (const auto& [platform, size] :
         {std::pair{Android, QSizeF(1920, 1080)}, {Ios, {1920, 1080}}, {Desktop, {800, 600}}}) {
        const Sandbox sandbox(uprightScreenOn(platform));
        Device device;
        device.init(Stage({800, 600}));
        EXPECT_EQ(QSizeF(device.screenResolutionX(), device.screenResolutionY()), size);
        EXPECT_EQ(std::pair(device.isAndroid(), device.isIos()), std::pair(platform == Android, platform == Ios));
    }
}

TEST(DeviceBehaviourModel, TakesTheBackKeyFromTheSystemOnlyWhenAskedTo) {
    for (const bool handleHardKeys : {true, false}) {
        Sandbox sandbox(uprightScreenOn(Android));
        Stage stage({800, 600});
        runtime::DeviceBehaviourModel behaviour;
        behaviour.init(stage, handleHardKeys);
        std::vector<unsigned> keys;
        behaviour.onDeviceKeyDown.add(&stage, [&](unsigned key) { keys.push_back(key); });
        // An ordinary key is not passed on in either mode. Escape is reported as 16777238 when the
        // keys are handled, and otherwise makes the application exit.
        sandbox.runtime.handleKey(Qt::Key_A);
        sandbox.runtime.handleKey(Qt::Key_Escape);
        EXPECT_EQ(keys, handleHardKeys ? std::vector{16777238u} : std::vector<unsigned>());
        EXPECT_EQ(sandbox.runtime.hasExited(), !handleHardKeys);
    }
}

TEST(AppDescriptorModel, JoinsNumberAndLabel) {
    // A label that is absent or empty adds no hyphen. The elements are found although the document
    // has a default namespace, and a missing window section yields the aspect ratio "any".
    for (const auto& [label, version] : {std::pair{"", "1.2.3"},
                                         {"<versionLabel/>", "1.2.3"},
                                         {"<versionLabel>stage</versionLabel>", "1.2.3-stage"}}) {
        const AppDescriptorModel descriptor(
            XmlElement::parse(QByteArray("<application xmlns='urn:app'><versionNumber>1.2.3</versionNumber>") + label +
                              "</application>"));
        EXPECT_EQ(descriptor.prettyVersion(), version);
        EXPECT_EQ(descriptor.initialWindow().aspectRatio, "any");
    }
}

} // namespace
} // namespace dorplet
