#include "Support/TestHost.h"

#include "Platform/Windows/FileVersionInformation.h"
#include "ServicesSupport.h"

namespace zuq::test
{
namespace
{

using zuq::platform::windows::FileVersionInformation;
using zuq::platform::windows::LanguageCodePage;

LanguageCodePage const s_english{0x0409, 0x04B0};
LanguageCodePage const s_german{0x0407, 0x04E4};

class FileVersion : public HostTest
{
protected:
    FileVersionInformation m_fixture{programFolder() / L"ServicesFixture.dll"};
};

TEST_F(FileVersion, TranslationsInStoredOrder)
{
    auto const translations = m_fixture.getTranslations();
    ASSERT_EQ(translations.size(), 2u);
    EXPECT_EQ(translations[0].language, s_english.language);
    EXPECT_EQ(translations[0].codePage, s_english.codePage);
    EXPECT_EQ(translations[1].language, s_german.language);
    EXPECT_EQ(translations[1].codePage, s_german.codePage);
}

TEST_F(FileVersion, StringsOfEitherTranslation)
{
    EXPECT_EQ(m_fixture.getStringFileInfo(FileVersionInformation::ProductName), "Fixture été");
    EXPECT_EQ(m_fixture.getStringFileInfo(FileVersionInformation::ProductVersion), "5.6.7.8");
    EXPECT_EQ(m_fixture.getStringFileInfo(FileVersionInformation::FileVersion), "1.2.3.4");
    EXPECT_EQ(m_fixture.getStringFileInfo(static_cast<FileVersionInformation::InfoType>(6)), "main");
    EXPECT_EQ(m_fixture.getStringFileInfo(static_cast<FileVersionInformation::InfoType>(7)), "0123abc");
    EXPECT_EQ(m_fixture.getStringFileInfo("CompanyName"), "Zuq");
    EXPECT_FALSE(m_fixture.getStringFileInfo(FileVersionInformation::LegalCopyright))
        << "missing is no value";
    EXPECT_EQ(m_fixture.getStringFileInfo(FileVersionInformation::ProductName, s_german), "Prüfling");
    EXPECT_EQ(m_fixture.getStringFileInfo("OnlyGerman", s_german), "nur hier");
    EXPECT_FALSE(m_fixture.getStringFileInfo("OnlyGerman")) << "only the first translation is read";
}

TEST_F(FileVersion, FileAndProductVersionsAnswerTheirOwnNumbers)
{
    auto const fixed = m_fixture.getFixedFileInfo();
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->getFileVersion(), (std::array<std::uint16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(fixed->getProductVersion(), (std::array<std::uint16_t, 4>{5, 6, 7, 8}));
}

TEST_F(FileVersion, LanguageNames)
{
    EXPECT_NE(s_english.getLanguageName().find("English"), std::string::npos) << s_english.getLanguageName();
    EXPECT_NE(s_german.getLanguageName(), s_english.getLanguageName());
    LanguageCodePage{0x7F7F, 0}.getLanguageName(); // an unknown language is no failure
}

TEST_F(FileVersion, DefaultReadsTheExecutable)
{
    FileVersionInformation const own;
    EXPECT_EQ(own.getStringFileInfo(FileVersionInformation::ProductName), "ServicesTests");
    ASSERT_TRUE(own.getFixedFileInfo());
    EXPECT_EQ(own.getFixedFileInfo()->getFileVersion(), (std::array<std::uint16_t, 4>{9, 8, 7, 6}));
}

TEST_F(FileVersion, FilesWithoutVersionAnswerNothing)
{
    for (auto const& file : {programFolder() / L"ServicesHelper.exe", programFolder() / L"fehlt.dll"})
    {
        FileVersionInformation const none(file);
        EXPECT_TRUE(none.getTranslations().empty());
        EXPECT_FALSE(none.getStringFileInfo(FileVersionInformation::ProductName));
        EXPECT_FALSE(none.getStringFileInfo("ProductName", s_english));
        EXPECT_FALSE(none.getFixedFileInfo());
    }
}

TEST_F(FileVersion, DamagedResourceGivesNoValues)
{
    ScratchFolder const folder;
    FileVersionInformation const damaged(makeDamagedFixture(folder.path()));
    EXPECT_TRUE(damaged.getTranslations().empty()) << "the table claims more than the resource holds";
    EXPECT_FALSE(damaged.getStringFileInfo("ProductName", s_english)) << "the text runs past the resource";
    EXPECT_FALSE(damaged.getFixedFileInfo()) << "the fixed record is cut short";
}

} // namespace
} // namespace zuq::test
