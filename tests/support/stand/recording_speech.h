#pragma once

#include "voice/speech_output.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zelvar {

// The stand's voice for tests: every text it is given, in order, with its language, and how often
// it was silenced. A visitor who cannot see knows only this.
class RecordingSpeech : public SpeechOutput
{
public:
    struct Heard
    {
        QString text;
        QString language;
    };

    std::vector<Heard> heard;
    int silenced = 0;

    // Everything heard since `from`, one text a line.
    [[nodiscard]] QString since(std::size_t from) const
    {
        QStringList lines;
        for (std::size_t i = from; i < heard.size(); ++i)
            lines << heard[i].text;
        return lines.join(u'\n');
    }
    [[nodiscard]] QString lastText() const { return heard.empty() ? QString() : heard.back().text; }

protected:
    void speak(const std::vector<Utterance>& texts, Voice) override
    {
        for (const Utterance& utterance : texts)
            heard.push_back(
                {QString::fromStdString(utterance.text), QString::fromStdString(utterance.language)});
    }
    void silence() override { ++silenced; }
};

} // namespace zelvar
