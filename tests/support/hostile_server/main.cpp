// A server that answers every request of the game badly, in one chosen way, so that a test can
// show that the game survives it with its saves intact.
//
//     hostile_server KIND     prints "listening on http://127.0.0.1:PORT", then serves until killed
//
// KIND: error (a fine body with an error status), cut (a body that stops short), types (every
// member of the wrong type), huge (numbers far beyond the game), garbage (not JSON), silent (never
// answers).
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include <httplib.h>

namespace {

const std::map<std::string, std::string> kBodies{
    {"error",
     R"({"index_id":5,"level":2999,"coin":99999,"code":"5011.2","server_data":{"index_id":6},)"
     R"("ListUserFriends":[{"index_id":8,"name":"Error"}],"level_synch_result":"1,2,3"})"},
    {"types",
     R"({"index_id":[5],"level":{"a":1},"star":true,"coin":null,"name":{"first":"x"},)"
     R"("id_fb":[],"booster_value":7,"json_levels":{"Level":"0"},"level_synch_result":[1],)"
     R"("code":["5011.2"],"server_data":[],"ListUserFriends":"x",)"
     R"("ListUserRecommend":[1,"a",null,[],{"index_id":"x","level_score":"none"}],)"
     R"("ListUserWaitForAcceptFriends":{"index_id":1},"ListUserTopLevel":7,"UserLevelRank":"NaN",)"
     R"("InforUserChange":[1,2],"result":{"OK":1}})"},
    {"huge", R"({"index_id":99999999999999999999,"level":1e308,"star":-2147483648,"coin":1e30,)"
             R"("json_levels":[{"Level":"2147483647","Score":"1"},{"Level":"-1","Score":"1"}],)"
             R"("level_synch_result":"99999999999,-1,2147483647","code":5011.29999,)"
             R"("ListUserFriends":[{"index_id":1,"level":2147483647,"index_icon":-7,)"
             R"("level_score":[{"level":2147483647,"score":2147483647},{"level":-1,"score":1}]}],)"
             R"("InforUserChange":{"level":2147483647,"star":-5,"index_icon":4000000000}})"},
    {"garbage", "<html><body>Sign in to continue</body></html>\x01\xff{"},
};

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "";
    if (kind != "cut" && kind != "silent" && !kBodies.contains(kind)) {
        std::fprintf(stderr, "usage: hostile_server error|cut|types|huge|garbage|silent\n");
        return 2;
    }
    httplib::Server server;
    server.set_payload_max_length(1 << 20);
    const auto answer = [&kind](const httplib::Request&, httplib::Response& response) {
        if (kind == "silent") {
            std::this_thread::sleep_for(std::chrono::hours(1));
        } else if (kind == "cut") {
            // The length promises more than ever comes.
            response.set_content_provider(
                1000, "application/json",
                [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset == 0) sink.write(R"({"index_id":5,"lev)", 18);
                    return false;
                });
        } else {
            response.status = kind == "error" ? 500 : 200;
            response.set_content(kBodies.at(kind), "application/json");
        }
    };
    server.Post(".*", answer);
    server.Get(".*", answer);
    const int port = server.bind_to_any_port("127.0.0.1");
    std::printf("listening on http://127.0.0.1:%d\n", port);
    std::fflush(stdout);
    server.listen_after_bind();
}
