#include "x_display.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "wait.h"

namespace e2e {

namespace {

// The display number Xvfb writes to its -displayfd once it listens.
std::string read_display_number(int fd) {
  std::string number;
  pollfd waiting{fd, POLLIN, 0};
  std::array<char, 32> buffer{};
  while (number.find('\n') == std::string::npos && ::poll(&waiting, 1, 10000) > 0) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    number.append(buffer.data(), n);
  }
  if (number.find('\n') == std::string::npos) throw std::runtime_error("Xvfb gave no display number");
  return number.substr(0, number.find('\n'));
}

}  // namespace

XDisplay::XDisplay(const std::filesystem::path& folder) {
  std::array<int, 2> pipe_fds{};
  if (::pipe(pipe_fds.data()) != 0) throw std::runtime_error("pipe failed");
  const std::string screen = std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) + "x24";
  server_ = std::make_unique<Process>(
      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
      Environment{}, folder / "xvfb.log", pipe_fds[1]);
  ::close(pipe_fds[1]);
  name_ = ":" + read_display_number(pipe_fds[0]);
  ::close(pipe_fds[0]);
  // openbox owns the screen once the root window names its check window. A server that has
  // written its number may still refuse the first client for a moment: openbox then starts again.
  const bool managed = wait_until(std::chrono::seconds(10), [&] {
    if (!window_manager_ || !window_manager_->is_running()) {
      window_manager_ = std::make_unique<Process>(std::vector<std::string>{"openbox", "--sm-disable"}, environment(),
                                                  folder / "openbox.log");
    }
    return run_command({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, environment()).output.find("window id") !=
           std::string::npos;
  });
  if (!managed) throw std::runtime_error("openbox did not take display " + name_);
}

XDisplay::~XDisplay() {
  window_manager_.reset();
  server_.reset();
}

}  // namespace e2e
