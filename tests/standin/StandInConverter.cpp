// A stand-in for the converter that tests put into an application folder as "patcher4".
// It is started like the real one ("patcher4 wfx1.bmp dxt5 wfx1.dds", in the import's own
// working folder) and does what the file "stand-in.txt" beside it (in the application
// folder) says, one step a line, so a test picks its behaviour without a shell (Windows has
// none to run a script):
//
//   copy FROM TO        copy a file, replacing TO
//   zeros COUNT TO      write COUNT zero bytes to TO
//   stderr TEXT         write TEXT and a line end on stderr
//   sleep MS            wait MS milliseconds
//   wait-while FILE     wait (at most 10 s) until FILE is gone
//   exit CODE           end with that exit code
//   crash               end as a crashed program does
//   pid FILE            write the stand-in's process number to FILE
//
// $1, $2 and $3 in a step stand for the command-line arguments, as paths in the folder the
// stand-in was started in; any other relative name is taken in the application folder.
// Every run first appends its arguments and working folder to converter.log in the
// application folder ("wfx1.bmp dxt5 wfx1.dds in /the/folder").
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

[[noreturn]] void Crash() {
#ifdef _WIN32
  // An access violation's exit code, without Windows' (or Wine's) crash dialog.
  TerminateProcess(GetCurrentProcess(), 0xC0000005);
#endif
  std::signal(SIGSEGV, SIG_DFL);
  std::raise(SIGSEGV);
  std::abort();
}

std::string Expand(std::string text, const std::vector<std::string>& args) {
  for (size_t i = 1; i <= 3; ++i) {
    const std::string mark = "$" + std::to_string(i);
    const std::string value = i < args.size() ? args[i] : std::string();
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return text;
}

bool Copy(const std::string& from, const std::string& to) {
  const QString target = QString::fromStdString(to);
  QFile::remove(target);
  return QFile::copy(QString::fromStdString(from), target);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> args(argv, argv + argc);
  const QString started = QDir::currentPath();
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  {
    std::string line;
    for (size_t i = 1; i < args.size(); ++i) line += (i > 1 ? " " : "") + args[i];
    std::ofstream log("converter.log", std::ios::app | std::ios::binary);
    log << line << " in " << started.toStdString() << '\n';
  }
  for (size_t i = 1; i < args.size(); ++i) {
    args[i] = QDir(started).absoluteFilePath(QString::fromLocal8Bit(args[i].c_str())).toStdString();
  }
  std::ifstream script("stand-in.txt", std::ios::binary);
  std::string line;
  while (std::getline(script, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Expand(line, args);
    std::istringstream in(line);
    std::string step;
    in >> step;
    std::string rest;
    std::getline(in >> std::ws, rest);
    if (step.empty() || step[0] == '#') continue;
    if (step == "copy") {
      std::istringstream parts(rest);
      std::string from, to;
      parts >> from >> to;
      if (!Copy(from, to)) {
        std::cerr << "stand-in: cannot copy " << from << " to " << to << '\n';
        return 1;
      }
    } else if (step == "zeros") {
      std::istringstream parts(rest);
      long count = 0;
      std::string to;
      parts >> count >> to;
      std::ofstream out(to, std::ios::binary | std::ios::trunc);
      out << std::string(static_cast<size_t>(count), '\0');
    } else if (step == "stderr") {
      std::cerr << rest << std::endl;
    } else if (step == "sleep") {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(rest.c_str())));
    } else if (step == "wait-while") {
      for (int n = 0; n < 1000 && QFile::exists(QString::fromStdString(rest)); ++n)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else if (step == "exit") {
      return std::atoi(rest.c_str());
    } else if (step == "pid") {
      std::ofstream(rest, std::ios::binary | std::ios::trunc) << QCoreApplication::applicationPid();
    } else if (step == "crash") {
      std::cout.flush();
      Crash();
    } else {
      std::cerr << "stand-in: unknown step '" << step << "'\n";
      return 2;
    }
  }
  return 0;
}
