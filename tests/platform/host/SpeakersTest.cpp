/*
 * Listens to the sound output without any hardware: an OpenAL loopback device renders into memory,
 * and the samples are measured for loudness and frequency. The fixture plays a steady tone through
 * a source; a test changes the source and calls Listen again to hear the effect.
 */
#include "platform/host/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "support/EngineTest.h"

namespace platform {
namespace {

constexpr int kRate = 44100;

/// Measures what OpenAL mixes, on a device that renders into memory. The source plays a tone of 441 Hz.
class SpeakersTest : public support::EngineTest {
protected:
    // The result of one measurement. Loudness is kept for each ear, frequency is taken from the
    // right one.
    struct Heard {
        float Left = 0;  // root mean square
        float Right = 0;
        float Frequency = 0;
    };

    SpeakersTest() {
        Waveform tone{{}, kRate};
        // One period takes 100 samples, and 44100 / 100 = 441. The 1000 samples hold ten whole
        // periods, so the end joins the start without a click.
        for (int i = 0; i < 1000; ++i) tone.Samples.push_back(ToInt<std::int16_t>(16000 * std::sin(i * kPi / 50)));
        m_Source->Clip = m_Tone = New<AudioClip>(tone);
        m_Source->Play();
        SpawnWith<AudioListener>();
    }

    // Runs frames so that the mixer notices changes, hands its voices to the speakers and renders.
    // The first tenth of a second is overwritten by the half second that is measured.
    Heard Listen() {
        RunFrames();
        m_Speakers.Play(Service<SoundMixer>().Voices());
        // One Vector2 holds one stereo frame of two floats, which matches kFormat.
        std::vector<Vector2> samples(kRate / 2);
        alcRenderSamplesSOFT(m_Device, samples.data(), kRate / 10);  // lets the change settle
        alcRenderSamplesSOFT(m_Device, samples.data(), kRate / 2);

        Vector2 power;
        float risingEdges = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            power += Scale(samples[i], samples[i]) / float(samples.size());
            risingEdges += samples[i - 1].y < 0 && samples[i].y >= 0;
        }
        // Half a second was counted, so the edges are doubled. The result moves in steps of 2 Hz,
        // hence the tolerance of 3.
        return {std::sqrt(power.x), std::sqrt(power.y), risingEdges * 2};
    }

    static constexpr int kFormat[] = {
        ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    // Must be declared before m_Speakers, which is built from it.
    ALCdevice* m_Device = alcLoopbackOpenDeviceSOFT(nullptr);
    Speakers m_Speakers{m_Device, kFormat};
    std::shared_ptr<AudioClip> m_Tone;
    Ref<AudioSource> m_Source = SpawnWith<AudioSource>();
};

TEST_F(SpeakersTest, PitchVolumeAndPlaceAreHeard) {
    const Heard plain = Listen();
    EXPECT_NEAR(plain.Frequency, 441, 3);
    EXPECT_GT(plain.Left, 0.1f);
    EXPECT_NEAR(plain.Left, plain.Right, 0.01f);

    m_Source->Pitch = 1.5f;
    m_Source->Volume = 0.25f;
    const Heard changed = Listen();
    EXPECT_NEAR(changed.Frequency, 661.5f, 3);
    EXPECT_NEAR(changed.Left / plain.Left, 0.25f, 0.01f);

    m_Source->Owner().SetPosition({10, 0, 0});
    const Heard aside = Listen();
    EXPECT_GT(aside.Right, 3 * aside.Left);
}

TEST_F(SpeakersTest, APitchOfZeroAndAStopAreSilent) {
    m_Source->Pitch = 0;
    EXPECT_LT(Listen().Left, 1e-4f);
    m_Source->Pitch = 1;
    // Sound returns with the pitch, so a pitch of zero does not end playback as Stop does.
    EXPECT_GT(Listen().Left, 0.1f);
    m_Source->Stop();
    EXPECT_LT(Listen().Left, 1e-4f);
}

using SilenceTest = support::EngineTest;

TEST_F(SilenceTest, WithoutADeviceThereIsOneWarning) {
    Speakers speakers(nullptr, nullptr);
    // Playing a voice without a device is allowed and adds no second warning.
    speakers.Play({Voice{.Gain = 1}});
    EXPECT_EQ(LogEntries.size(), 1u);
    EXPECT_TRUE(TakeLog("No sound device"));
}

}  // namespace
}  // namespace platform
