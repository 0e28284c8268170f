/*
 * Holds the description of one achievement as plain values, which AchievementsHelper stores under
 * the identifier.
 */
#pragma once

#include <string>
#include <utility>

namespace simmer {

class AchievementItem {
public:
    void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    std::string getIdentifier() const { return identifier_; }
    void setMainIconFile(std::string file) { mainIconFile_ = std::move(file); }
    std::string getMainIconFile() const { return mainIconFile_; }
    void setIconFile(std::string file) { iconFile_ = std::move(file); }
    std::string getIconFile() const { return iconFile_; }
    void setText(std::string text) { text_ = std::move(text); }
    std::string getText() const { return text_; }

    /// 0 means that the first report completes it.
    void setMaxProgress(int reports) { maxProgress_ = reports; }
    int getMaxProgress() const { return maxProgress_; }

private:
    // Also the key of the saved progress. AchievementsHelper splits that text at ':' and '|', so
    // an identifier must contain neither.
    std::string identifier_;
    std::string mainIconFile_;
    std::string iconFile_;
    std::string text_;
    int maxProgress_ = 0;
};

} // namespace simmer
