/*
 * Runs a Python HTTPS server as a child process for the life of one object. The constructor makes
 * the certificate, writes the script, spawns it and waits for its port; the destructor stops it.
 * The two processes share a folder: the child reports its port in one file and appends request
 * paths to another, which Requests reads back. Check ok() before using url().
 */
#pragma once
// A local HTTPS server for tests: a certificate made for 127.0.0.1 (its own CA file to trust) and
// a small Python server that logs each request's path and query. A request whose query holds
// "evt=fail" gets status 500; everything else 200.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

class HttpsTestServer {
  public:
    HttpsTestServer() {
        // Counts the instances, so that two servers in one process get different folders.
        static int made = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("mh-https-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(dir_);
        cert_ = (dir_ / "cert.pem").string();
        key_ = (dir_ / "key.pem").string();
        std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -keyout " +
                          key_ + " -out " + cert_ + " -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1";
        // Without a certificate no child is started: port_ stays 0 and ok() is false.
        if (std::system(cmd.c_str()) != 0) return;
        std::string script = (dir_ / "server.py").string();
        // The script binds port 0, so the system picks a free one. The number is written under a
        // temporary name and then renamed, so the reader finds either no file or the whole number.
        // A request is logged before it is answered, so a client that has its reply finds its line
        // in Requests.
        std::ofstream(script) << R"(import http.server, os, ssl, sys, threading, time
port_file, log_file, cert, key = sys.argv[1:5]
class H(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(log_file, 'a') as f:
            f.write(self.path + '\n')
        code = 500 if 'evt=fail' in self.path else 200
        self.send_response(code)
        self.send_header('Content-Length', '2')
        self.end_headers()
        self.wfile.write(b'ok')
    def log_message(self, *args):
        pass
srv = http.server.ThreadingHTTPServer(('127.0.0.1', 0), H)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(cert, key)
srv.socket = ctx.wrap_socket(srv.socket, server_side=True)
with open(port_file + '.tmp', 'w') as f:
    f.write(str(srv.server_address[1]))
os.rename(port_file + '.tmp', port_file)
# Leave with the test process, even when it dies without cleaning up.
parent = os.getppid()
def watch():
    while os.getppid() == parent:
        time.sleep(0.2)
    os._exit(0)
threading.Thread(target=watch, daemon=True).start()
srv.serve_forever()
)";
        log_ = (dir_ / "requests.log").string();
        std::string portFile = (dir_ / "port").string();
        std::vector<std::string> argv = {"python3", script, portFile, log_, cert_, key_};
        std::vector<char*> args;
        // These pointers lead into the strings of argv, which must stay unchanged until the spawn
        // has returned.
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        // The server keeps away from the test's output (a runner may wait for it to close).
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "python3", &files, nullptr, args.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
        // Tries 500 times, 20 ms apart, so about 10 s; port_ stays 0 if the child never reports.
        for (int i = 0; pid_ && i < 500 && port_ == 0; ++i) {
            std::ifstream in(portFile);
            if (!(in >> port_)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~HttpsTestServer() {
        // Skipped when pid_ is 0, since kill would then signal the test's whole process group.
        if (pid_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return port_ != 0; }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    const std::string& caFile() const { return cert_; }
    // Request lines received so far ("/error?app=...").
    std::vector<std::string> Requests() const {
        std::vector<std::string> out;
        // Before the first request there is no file, and the list comes back empty.
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // Waits (up to 10 s) until `predicate` holds, calling `poll` in between.
    template <class Pred, class Poll>
    static bool WaitFor(Pred predicate, Poll poll) {
        // poll runs before the first check, so at least once. 2000 pauses of 5 ms make the 10 s;
        // time spent in poll comes on top.
        for (int i = 0; i < 2000; ++i) {
            poll();
            if (predicate()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

  private:
    std::filesystem::path dir_;
    std::string cert_, key_, log_;
    pid_t pid_ = 0;
    int port_ = 0;
};

}  // namespace testing_support
