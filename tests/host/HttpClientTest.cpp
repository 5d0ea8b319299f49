#include "host/HostFixture.h"

#include "desktop/HttpClient.h"
#include "shared/android/Net.h"
#include "support/LoopbackHttp.h"

#include <future>

using httplib::Request;
using httplib::Response;

class HostHttp : public HostFixture {
protected:
    HostHttp()
    {
        mServer.Get("/file", [this](const Request&, Response& response) { response.body = mBytes; });
        mServer.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/file"); });
        mServer.Get("/escape", [this](const Request&, Response& response) { response.set_redirect(mLocalFile); });
        mServer.Get("/cut", [](const Request&, Response& response) {
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        mServer.Get("/silent", [this](const Request&, Response&) { mTestOver.wait(false); });
        mServer.Post("/echo", [](const Request& request, Response& response) { response.body = request.body; });
        mOrigin = mServer.start();
    }

    ~HostHttp() override
    {
        mTestOver = true;
        mTestOver.notify_all();
    }

    const std::string mBytes = std::string(200'000, '\0') + "\xFF";
    const std::string mLocalFile = "file://" + mFolder.write("private", "private");
    std::atomic<bool> mTestOver = false;
    std::string mOrigin;
    LoopbackHttp mServer;
};

TEST_F(HostHttp, CarriesBytesUnchangedOnSeveralThreadsPastAnyProxy)
{
    setenv("http_proxy", "http://proxy.invalid:1", true);
    std::vector<std::future<std::string>> transfers;
    for (const char* path : {"/file", "/moved", "/file", "/moved"})
        transfers.push_back(std::async(std::launch::async, Zorv::GetDataOfURL, mOrigin + path));
    for (auto& transfer : transfers)
        EXPECT_TRUE(transfer.get() == mBytes);
    EXPECT_EQ(Zorv::Http::Post(mOrigin + "/echo", {{"image", "a+/="}}), "page=0&image=a+/=");
}

TEST_F(HostHttp, FailedTransferGivesNothing)
{
    for (const std::string& url : {mOrigin + "/missing", mOrigin + "/cut", mOrigin + "/escape", mLocalFile, {}})
        EXPECT_EQ(desktop::HttpClient().get(url), std::nullopt) << url;
}

TEST_F(HostHttp, GivesUpAtItsLimits)
{
    EXPECT_TRUE(desktop::HttpClient{.maxBodyBytes = mBytes.size()}.get(mOrigin + "/file"));
    EXPECT_FALSE(desktop::HttpClient{.maxBodyBytes = mBytes.size() - 1}.get(mOrigin + "/file"));
    EXPECT_FALSE(desktop::HttpClient{.totalTimeout = std::chrono::milliseconds(100)}.get(mOrigin + "/silent"));
}
