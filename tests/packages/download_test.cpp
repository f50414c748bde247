/*
 * Plays level 9 against a local HTTPS server and watches what becomes of its package when it is
 * bad, redirected, late or held back. The game tests prepare the server's answer, choose the
 * level, play a few commands and then read the game's state or log. In that state the level's
 * entry has index 8, as the lists count from 0. The last test leaves the game out and uses
 * HttpsDownloader directly.
 */
#include "package_play.hpp"

#include <future>

namespace kelvarn {
namespace {

using Download = PackagePlay;

TEST_F(Download, BadInputIsNotRunAndTheReasonIsOneLine) {
    const Files files{{"level.lua", "root.incFunc()"}};
    const std::string good = sealed(files);
    const auto altered = [&](std::size_t at) {
        std::string file = good;
        file[at] ^= 1;
        return file;
    };
    // Well formed and meant for level 9, but signed by another pair's secret key, so it differs
    // from a good package only in whose signature it bears.
    const std::string strangers = seal(zipped(files), 9, parseSecretKey(makeKeyPair().secretKey));
    std::string renumbered = sealed(files, 10);
    // Now claims to be for level 9 although it was signed for 10, so the signature must fail. The
    // unaltered package for level 10 passes that check and is refused for its level.
    renumbered[8] = 9;
    HttpsServer misnamed("DNS:elsewhere.example");
    misnamed.answer(level9Path, fileResponse(good));
    const std::string plainAddress = "http" + server.address().substr(5);

    struct Case {
        std::string reason;
        std::string response;
        Callback misconfigure = [] {};
    };
    // A good response cut to 100 bytes falls short of its own Content-Length, while a file short
    // of one byte arrives whole and fails at the signature. The oversized answer announces no
    // length, so the limit has to be noticed while receiving.
    const Case cases[] = {
        {"no package server", fileResponse(good), [&] { address = ""; }},
        {"no public key", fileResponse(good), [&] { publicKey = ""; }},
        {"not 64 hexadecimal digits", fileResponse(good), [&] { publicKey = keys.secretKey; }},
        {"connect", fileResponse(good), [&] { address = "https://127.0.0.1:1"; }},
        {"\"http\"", fileResponse(good), [&] { address = plainAddress; }},
        {"certificate", fileResponse(good), [&] { trusted = misnamed.certificate(); }},
        {"subject name", "", [&] { address = misnamed.address(), trusted = misnamed.certificate(); }},
        {"answered 404", "HTTP/1.0 404 Not Found\r\n\r\n" + good},
        {"\"http\"", redirectTo(plainAddress + level9Path)},
        {"\"file\"", redirectTo("file:///etc/passwd")},
        {"redirects", redirectTo(level9Path)},
        {"bytes", fileResponse(good).substr(0, 100)},
        {"larger than", "HTTP/1.0 200 OK\r\n\r\n" + std::string(maxPackageBytes + 1, 'x')},
        {"not a level package", fileResponse("")},
        {"signature", fileResponse(good.substr(0, good.size() - 1))},
        {"signature", fileResponse(altered(50))},
        {"signature", fileResponse(strangers)},
        {"signature", fileResponse(renumbered)},
        {"that of level 10", fileResponse(sealed(files, 10))},
        {"level.lua:1:", fileResponse(sealed({{"level.lua", "root.incFunc("}}))},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &bad - cases << ": " << bad.reason);
        // Restores the good configuration before each case, as the misconfigure callbacks change
        // the fixture's own members and would otherwise spoil the cases that follow.
        std::tie(address, trusted, publicKey) =
            std::tuple(server.address(), server.certificate(), keys.publicKey);
        bad.misconfigure();
        server.answer(level9Path, bad.response);
        const int requestsBefore = server.requestCount();
        chooseLevel9();
        play({"await", "wait 3000"});

        expectOneLine(bad.reason);
        EXPECT_TRUE(shown("loader_mc"));
        EXPECT_EQ(state("seconds")[8], 0);
        EXPECT_FALSE(exists(dataDir));
        // A public key that is empty or malformed must be found out before a request is sent.
        if (publicKey != keys.publicKey) {
            EXPECT_EQ(server.requestCount(), requestsBefore);
        }
        leaveThroughOptions();
    }
}

TEST_F(Download, FollowsARedirectAndArrivesWithinAWait) {
    // The server knows level9Path by its exact spelling, so a slash doubled by this ending would
    // be answered with 404.
    address += "/";
    server.answer(level9Path, redirectTo("/moved"));
    server.answer("/moved", fileResponse(sealed({{"level.lua", ""}})));
    chooseLevel9();
    play({"wait 60000"});
    EXPECT_FALSE(shown("loader_mc"));
    EXPECT_EQ(state("seconds")[8], 60);
}

TEST_F(Download, IsDroppedOnceThePlayerHasLeft) {
    serveScript("root.interAdFun()");
    chooseLevel9();
    driver->game().downloads().await(60s);
    leaveThroughOptions();
    // The script's one statement would raise this count, so the same number later shows that it
    // did not run after the player had left.
    const int adverts = state("adverts");
    play({"wait 3000"});
    EXPECT_EQ(state("adverts"), adverts);

    // Nor does one that is still under way arrive in the next visit, beside that visit's own.
    server.hold(true);
    // Both visits ask while the server is held, so two requests are open when it is released, and
    // the first belongs to a visit that is over.
    chooseOnLevelSelect();
    leaveThroughOptions();
    chooseOnLevelSelect();
    server.hold(false);
    play({"await", "wait 3000"});
    EXPECT_EQ(state("adverts"), adverts + 2) << "one for the options panel, one for the script";
    EXPECT_EQ(state("seconds")[8], 3);
    EXPECT_EQ(log.str(), "");
}

TEST_F(Download, BehindTheOptionsPanelLeavesTheClockToThePanel) {
    serveScript("");
    chooseLevel9();
    play({"tap options", "await", "wait 5000"});
    EXPECT_FALSE(shown("loader_mc"));
    EXPECT_EQ(state("seconds")[8], 0);
    play({"tap closeOp", "wait 3000"});
    EXPECT_EQ(state("seconds")[8], 3);
}

TEST_F(Download, AfterTheOptionsPanelHasStartedTheClockAddsNoSecondTimer) {
    serveScript("");
    chooseLevel9();
    play({"tap options"});
    // Gives the panel time to open and start the clock before the package arrives. A second timer
    // would count 6 in the 3 seconds below.
    driver->stage().advance(600ms);
    play({"tap closeOp", "await", "wait 3000"});
    EXPECT_EQ(state("seconds")[8], 3);
}

TEST_F(Download, FromASilentServerTimesOutAndWakesTheLoop) {
    server.hold(true);
    writeSettings();
    std::promise<void> woken;
    HttpsDownloader downloader(
        {.timeLimit = 200ms, .caFile = folder.path() / "ca.pem", .wake = [&] { woken.set_value(); }});
    std::string error;
    const auto pending = downloader.fetch(address, [&](const auto& result) { error = result.error; });

    ASSERT_EQ(woken.get_future().wait_for(60s), std::future_status::ready);
    // The download has already ended and wake has been called, yet the callback waits until
    // deliver runs it on this thread.
    EXPECT_EQ(error, "") << "only the game's thread calls back";
    downloader.deliver();
    EXPECT_THAT(error, testing::ContainsRegex("[Tt]ime"));
}

} // namespace
} // namespace kelvarn
