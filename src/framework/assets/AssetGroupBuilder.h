#pragma once

#include "platform/runtime/File.h"

namespace dorplet {

/// Lists the files and folders of one asset group.
class AssetGroupBuilder {
public:
    struct Member {
        enum class Kind { Pictures, SoundRoot, Locale };

        File file;
        Kind kind = Kind::Pictures;
    };

    /// An atlas (without its extension), an image or a folder of images; a relative path lies in the app package.
    AssetGroupBuilder& withFile(const QString& path);
    /// An image or a folder of images in the private storage.
    AssetGroupBuilder& withStorageDirPath(const QString& path);

    /// The last file is a folder with one folder of sounds for each audio group.
    AssetGroupBuilder& asSoundRoot() { return as(Member::Kind::SoundRoot); }
    /// The last file holds the texts. What it lacks comes from "fallback.xml" beside it, and then from the one in the
    /// folder above.
    AssetGroupBuilder& asLocale() { return as(Member::Kind::Locale); }

    const std::vector<Member>& members() const { return _members; }

private:
    AssetGroupBuilder& as(Member::Kind kind);

    std::vector<Member> _members;
};

} // namespace dorplet
