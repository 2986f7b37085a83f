/*
 * Runs the notice board's CSV download over real HTTPS on the loopback address and checks the rows
 * it builds. SetUp loads the game, writes a self-signed certificate and makes the app's HTTP
 * client current with that certificate as its CA file. A test then starts a local server, points
 * the reader at its port and opens the board through its button. The two servers send the same CSV
 * and differ in their certificate, so the outcome turns on the TLS check.
 */
#include "engine/core/SceneManager.h"
#include "engine/net/LocalServers.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/interface/notice/NoticeItem.h"
#include "game/interface/notice/NoticeReader.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The notice board against a real HTTPS server on 127.0.0.1, through the game's curl client, trusting only the
// test's own certificate.
class NoticeBoardOverTls : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntilLoaded());
        certificate = nettest::MakeSelfSignedCertificate(game.dataDir().path());
        game.app().http.SetCaFile(certificate.certFile);
        engine::HttpClient::SetCurrent(&game.app().http);
        reader = engine::FindObjectOfType<NoticeReader>(true);
        ASSERT_NE(reader, nullptr);
        game.Hub().UserLocalization(0);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, so the harness's client becomes
        // current again either way.
        engine::HttpClient::SetCurrent(&game.http());
        game.app().http.SetCaFile({});
    }

    static void Serve(nettest::LocalServer& server)
    {
        // One data row follows the header, hence the single row expected on the board. The route
        // is registered before the server starts.
        server.server().Get(
            "/Quintab/Quintab/refs/heads/main/orveilEn.csv", [](const httplib::Request&, httplib::Response& response) {
                response.set_content("date,title,info1,info2,notice\n2027-01-03,From the host,a,b,c\n", "text/csv");
            });
        server.Start();
    }

    /// Opens the board and steps frames until its fetch has ended (a real server answers on the wall clock).
    bool OpenAndWait()
    {
        engine::GameObject::Find("NoticeButton")->GetComponent<engine::Button>()->Click();
        game.Step();
        // The limit is wall-clock time, not simulated time. On a timeout the result is false and
        // the caller's ASSERT ends the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (reader->isFetching() && std::chrono::steady_clock::now() < deadline) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game.Step();
        return !reader->isFetching();
    }

    int Rows() const { return static_cast<int>(reader->content->transform().children().size()); }

    support::GameHarness game;
    nettest::TestCertificate certificate;
    NoticeReader* reader = nullptr;
};

TEST_F(NoticeBoardOverTls, ATrustedHostGivesTheRows)
{
    nettest::LocalServer server(certificate);
    Serve(server);
    reader->SetAddresses("127.0.0.1:" + std::to_string(server.port()));
    ASSERT_TRUE(OpenAndWait()) << "the fetch did not end";
    ASSERT_EQ(Rows(), 1);
    const auto* row = reader->content->transform().children()[0]->gameObject().GetComponent<NoticeItem>();
    EXPECT_EQ(row->title->text(), "From the host");
}

TEST_F(NoticeBoardOverTls, AnUntrustedHostIsRefusedAndTheBoardStaysEmpty)
{
    const fs::path otherFolder = game.dataDir().path() / "other";
    fs::create_directory(otherFolder);
    nettest::LocalServer impostor(nettest::MakeSelfSignedCertificate(otherFolder));
    Serve(impostor);
    reader->SetAddresses("127.0.0.1:" + std::to_string(impostor.port()));
    ASSERT_TRUE(OpenAndWait()) << "the fetch did not end";
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(reader->noticeData.has_value());
    // The port differs from run to run, so the match stops just before it.
    EXPECT_TRUE(game.log().Contains("CSV download from https://127.0.0.1:"));
}

} // namespace
