#pragma once

namespace dorplet {

/// The five fonts that ship with the app. Each is registered under the name of its field.
struct Fonts {
    struct Font {
        const char* name;
        /// In the package's folder "fonts".
        const char* file;
        /// Picks the face where the file holds several.
        const char* family;

        /// If the file is missing or damaged this is logged, and a font of the system stands in.
        void registerFont() const;
    };

    static constexpr Font dorplet{"dorplet", "Comfortaa-Bold.ttf"};
    static constexpr Font calibri_Bold{"calibri_Bold", "Carlito-Bold.ttf"};
    static constexpr Font calibri{"calibri", "Carlito-Regular.ttf"};
    static constexpr Font sassoonSansStd{"sassoonSansStd", "Andika-Regular.ttf"};
    static constexpr Font notoSansCJKtcRegular{"notoSansCJKtcRegular", "NotoSansCJK-Regular.ttc", "Noto Sans CJK TC"};
};

} // namespace dorplet
