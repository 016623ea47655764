/*
 * Checks how clips are read from WAV files and how sources, one-shots and listeners turn into the
 * voices of the mixer. Most tests play the fixture's clip on its source, run the clock and look at
 * the list of voices, where length, gain and direction can be checked without a sound device.
 */
#include "platform/audio/SoundMixer.h"
#include "platform/scene/Assets.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using namespace std::string_literals;

/// Two stereo samples at 8 kHz, behind a chunk of odd size that means nothing to us.
const std::string kWav =
    "RIFF\0\0\0\0WAVE"
    "fmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\0\0\0\4\0\x10\0"
    "note\1\0\0\0x\0"
    "data\x08\0\0\0\x64\0\xc8\0\xff\xff\xfd\xff"s;

class AudioTest : public support::EngineTest {
protected:
    AudioTest() { m_Source->Clip = m_Second; }

    static const std::vector<Voice>& Voices() { return Service<SoundMixer>().Voices(); }

    // 8000 samples at 8000 per second make a clip of exactly one second, on which the times in the
    // tests rest.
    std::shared_ptr<AudioClip> m_Second = New<AudioClip>(Waveform{std::vector<std::int16_t>(8000), 8000});
    Ref<AudioSource> m_Source = SpawnWith<AudioSource>();
};

TEST_F(AudioTest, ClipsAreReadFromWavFilesAndOtherFilesAreRefused) {
    const support::TemporaryFolder content;
    content.Write("horn.wav", kWav);
    content.Write("song.wav", "OggS and so on");
    Options.ContentFolder = content.Path();
    // The content folder is an option, so the restart comes after it is set.
    Restart();

    const Waveform& horn = Assets::Load<AudioClip>("horn")->Wave();
    // The two channels are mixed into one, so two stereo samples become two values and not four.
    EXPECT_EQ(horn.Samples, (std::vector<std::int16_t>{150, -2}));
    EXPECT_EQ(horn.SampleRate, 8000);
    EXPECT_EQ(support::RefusalOf([] { Assets::Load<AudioClip>("song"); }), "song.wav: not a WAV file");
    // The file is cut at every length up to the start of its 8 bytes of samples. Each cut must
    // throw instead of reading past the end.
    for (std::size_t size = 0; size < kWav.size() - 8; ++size) {
        EXPECT_THROW(Waveform::FromWav(kWav.substr(0, size)), std::runtime_error) << size;
    }
}

TEST_F(AudioTest, AClipEndsAfterItsLengthOverItsPitchUnlessItLoops) {
    m_Source->Pitch = 2;
    m_Source->Play();
    RunSeconds(2.1);
    // At pitch 2 the clip lasts half a second. After 2.1 seconds it can still play just because a
    // source loops unless told otherwise.
    EXPECT_TRUE(m_Source->IsPlaying());

    m_Source->Loop = false;
    m_Source->Play();
    RunSeconds(0.45);
    EXPECT_TRUE(m_Source->IsPlaying());
    EXPECT_EQ(Voices().size(), 1u) << "playing again replaces the voice";
    RunSeconds(0.1);
    EXPECT_FALSE(m_Source->IsPlaying());
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioTest, APlayingSourceGoesOverToANewClip) {
    m_Source->Play();
    RunSeconds(0.5);
    const std::int64_t before = Voices().at(0).Id;
    // The new clip has the same samples, so the source must notice the change by the clip itself
    // and start a new voice from 0.
    const auto other = New<AudioClip>(m_Second->Wave());
    m_Source->Clip = other;
    RunFrames();
    EXPECT_TRUE(m_Source->IsPlaying());
    EXPECT_EQ(Voices().at(0).Clip, other.get());
    EXPECT_NE(Voices().at(0).Id, before);
    EXPECT_EQ(Voices().at(0).Time, 0);
}

TEST_F(AudioTest, OneShotsEndWithTheirSourceAndThoseAtAPositionDoNot) {
    m_Source->Volume = 0.5f;
    m_Source->PlayOneShot(m_Second, 0.5f);
    // A one-shot without a clip is ignored and adds no voice.
    m_Source->PlayOneShot(nullptr);
    PlayClipAt(m_Second, Vector3::Zero);
    RunFrames();
    ASSERT_EQ(Voices().size(), 2u);
    // The volume of the source and that of the shot multiply: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(Voices()[0].Gain, 0.25f);
    EXPECT_FALSE(m_Source->IsPlaying());

    Destroy(m_Source->Owner());
    RunFrames();
    EXPECT_EQ(Voices().size(), 1u);
    RunSeconds(1);
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioTest, TheListenerEnabledLastHearsDistanceAndDirection) {
    SpawnWith<AudioListener>()->Owner().SetPosition({0, 0, 500});
    const Ref<AudioListener> inCar = SpawnWith<AudioListener>();
    // The listener looks along +x from z = 12. The source at the origin lies towards -z, which is
    // to its right.
    inCar->Owner().SetPose({0, 0, 12}, Quaternion::Euler(0, 90, 0));
    m_Source->Play();
    RunFrames();
    EXPECT_NEAR(Voices().at(0).Gain, 0.5f, 1e-4);
    EXPECT_TRUE(support::Near(Voices().at(0).Direction, Vector3::Right));

    Destroy(inCar);
    RunFrames();
    // The remaining listener is 500 away and hears nothing, until a blend of 0 takes distance and
    // direction out of the sound.
    EXPECT_EQ(Voices().at(0).Gain, 0);
    m_Source->SpatialBlend = 0;
    RunFrames();
    EXPECT_EQ(Voices().at(0).Gain, 1);
    EXPECT_TRUE(support::Near(Voices().at(0).Direction, Vector3::Forward));
}

}  // namespace
}  // namespace platform
